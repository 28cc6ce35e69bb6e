// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DuplicateIndex.h"

#include "contacts/ContactFile.h"

#include <algorithm>

namespace {

// A member's bytes without the blanks around them.
std::string_view trimmedMember(const ContactRecord& record, Member m) {
  // The member is a fixed-width slice of the record's bytes at the layout's offset; only space
  // characters are trimmed, so a tab or other padding stays part of the value.
  const MemberLayout& l = layoutOf(m);
  std::string_view v(record.bytes().constData() + l.offset, std::size_t(l.width));
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return v;
}

}  // namespace

// Adding "Lee" then "Ann" gives text "Lee\nAnn\n" and starts {0, 4}, so starts stays ascending and
// each name ends at its own line feed.
void DuplicateIndex::NameText::add(std::string_view name) {
  starts.push_back(text.size());
  text.append(name);
  text.push_back('\n');
}

template <class F>
bool DuplicateIndex::NameText::anyContaining(std::string_view needle, F found) const {
  std::size_t from = 0;
  while ((from = text.find(needle, from)) != std::string::npos) {
    // The name the hit lies in; a hit running past its end spans two names and does not count.
    const auto after = std::upper_bound(starts.begin(), starts.end(), from);
    // upper_bound finds the first name starting after the hit, so the name before it holds the
    // hit, and end is that name's line feed: in "Lee\nAnn\n" a hit for "Ann" at 4 lies in name 1,
    // and 4 + 3 <= 7 keeps it.
    const std::size_t i = std::size_t(after - starts.begin()) - 1;
    const std::size_t end = after == starts.end() ? text.size() - 1 : *after - 1;
    if (from + needle.size() <= end && found(i)) return true;
    // Resuming at the next name's start tries each name at most once.
    from = after == starts.end() ? text.size() : *after;
  }
  return false;
}

DuplicateIndex::DuplicateIndex(const ContactFile& file) {
  const int count = file.recordCount();
  for (int n = 1; n <= count; ++n) add(file.read(n), n);
}

// An e-mail and a first name each keep the first record they came from; a new last name takes the
// next slot in both lastNames_ and firstsByLast_, so a hit index in lastNames_ is the slot of its
// first names.
void DuplicateIndex::add(const ContactRecord& record, int n) {
  const std::string_view email = trimmedMember(record, memberOf(Email));
  if (!email.empty()) emails_.try_emplace(std::string(email), n);
  const std::string first(trimmedMember(record, memberOf(FName)));
  const std::string last(trimmedMember(record, memberOf(LName)));
  auto [at, added] = lastIndex_.try_emplace(last, firstsByLast_.size());
  if (added) {
    lastNames_.add(last);
    firstsByLast_.emplace_back();
  }
  auto& firsts = firstsByLast_[at->second];
  if (std::none_of(firsts.begin(), firsts.end(), [&](const auto& f) { return f.first == first; }))
    firsts.emplace_back(first, n);
  if (firstSeen_.try_emplace(first, n).second) {
    firstNames_.add(first);
    firstRecords_.push_back(n);
  }
}

// The name on file must contain the incoming one, not the reverse, and case counts: "Ann Lee"
// finds "Annabel Leeds" in record 3 and returns 3, but "ann lee" finds nothing.
int DuplicateIndex::matchOf(const ContactRecord& incoming) const {
  const std::string_view email = trimmedMember(incoming, memberOf(Email));
  if (!email.empty())
    if (const auto at = emails_.find(std::string(email)); at != emails_.end()) return at->second;
  const std::string_view first = trimmedMember(incoming, memberOf(FName));
  const std::string_view last = trimmedMember(incoming, memberOf(LName));
  if (first.empty() && last.empty()) return 0;
  int found = 0;
  if (last.empty()) {
    firstNames_.anyContaining(first, [&](std::size_t i) { return (found = firstRecords_[i]) != 0; });
    return found;
  }
  lastNames_.anyContaining(last, [&](std::size_t i) {
    for (const auto& [f, n] : firstsByLast_[i])
      if (f.find(first) != std::string::npos) return (found = n) != 0;
    return false;
  });
  return found;
}
