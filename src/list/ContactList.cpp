// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ContactList.h"

#include "contacts/ContactSource.h"
#include "core/NameOrder.h"

#include <algorithm>

// Records are read from 1 to count, and each match is added in file order. The full count is
// reserved only for SearchAll; a narrower search grows the vector as matches come. If any read
// throws, the exception is kept in `failure` and the loop stops, but the rows found so far are
// still sorted and returned.
LoadedList loadContactList(const ContactSource& source, const ListCriteria& c) {
  LoadedList list;
  try {
    const int count = source.count();
    list.entries.reserve(c.searchType == SearchAll ? count : 0);
    for (int r = 1; r <= count; ++r) {
      const Contact contact = source.contact(r);
      // A delete that failed half-way leaves its marked record behind: it is no contact.
      if (contact.markedDeleted) continue;
      if (!matchesSearch(contact, c.searchType, c.searchFor)) continue;
      list.entries.push_back({listRowValues(contact, c.sortOrder), r});
      // This is set again on every match to the same word, so it stays empty only when nothing
      // matched.
      if (c.searchType != SearchAll) list.fieldWord = QString::fromLatin1(kSearchOptions[c.searchType].fieldWord);
    }
  } catch (...) {
    list.failure = std::current_exception();
  }
  sortListEntries(list.entries);
  return list;
}

// Record 0 marks a pasted entry, which is shown exactly as it was pasted.
QString shownListRow(const ListEntry& e) { return e.record ? filledListRow(e.text) : e.text; }

void sortListEntries(std::vector<ListEntry>& entries) {
  text::sortByName(entries, [](const ListEntry& e) -> const QString& { return e.text; });
}

std::vector<int> recordsOf(const std::vector<ListEntry>& entries) {
  std::vector<int> records;
  records.reserve(entries.size());
  for (const ListEntry& e : entries) records.push_back(e.record);
  return records;
}

// The new rows are appended after the old ones and merged stably, so an old row stays ahead of an
// equal new one. For example, [Ann, Bob] merged with [Bob] gives Ann, the old Bob, then the new
// Bob. Both inputs must already be in collator order.
void mergeListEntries(std::vector<ListEntry>& sorted, std::vector<ListEntry> more) {
  if (sorted.empty()) {
    sorted = std::move(more);
    return;
  }
  const auto middle = qsizetype(sorted.size());
  sorted.insert(sorted.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  const QCollator collator = text::nameCollator();
  std::inplace_merge(sorted.begin(), sorted.begin() + middle, sorted.end(),
                     [&](const ListEntry& a, const ListEntry& b) { return collator.compare(a.text, b.text) < 0; });
}

// upper_bound returns the slot after every equal text. For entries Ann, Bob, Bob and the text
// "Bob", the result is 3.
size_t sortedPosition(const std::vector<ListEntry>& entries, const QString& text) {
  const QCollator collator = text::nameCollator();
  const auto at = std::upper_bound(entries.begin(), entries.end(), text, [&](const QString& t, const ListEntry& e) {
    return collator.compare(t, e.text) < 0;
  });
  return size_t(at - entries.begin());
}
