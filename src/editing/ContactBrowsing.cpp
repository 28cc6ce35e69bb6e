// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ContactBrowsing.h"

#include "contacts/ContactSource.h"
#include "core/NameOrder.h"

#include <QStringList>


QString findEntryText(const ContactFields& f) {
  // An empty part leaves no blank behind: "Ann Lee", not "Ann  Lee".
  QStringList parts;
  for (ContactField p : {FName, MiddleInit, LName})
    if (!f[p].trimmed().isEmpty()) parts << f[p].trimmed();
  return parts.join(u' ');
}

std::vector<FindEntry> findListEntries(const ContactSource& source) {
  std::vector<FindEntry> entries;
  const int count = source.count();
  entries.reserve(count);
  for (int n = 1; n <= count; ++n) entries.push_back({findEntryText(source.contact(n).fields), n});
  text::sortByName(entries, [](const FindEntry& e) -> const QString& { return e.text; });
  return entries;
}

ArrowStep arrowStep(Arrow arrow, int current, int count) {
  const ArrowStep endOfFile{0, QT_TRANSLATE_NOOP("Messages", "End of file."), QT_TRANSLATE_NOOP("Messages", "No more contacts")};
  const ArrowStep startOfFile{0, QT_TRANSLATE_NOOP("Messages", "Beginning of file."), QT_TRANSLATE_NOOP("Messages", "Start of file reached")};
  // An empty file has nothing to jump to; First and Last then do nothing.
  switch (arrow) {
    case Arrow::First: return {count >= 1 ? 1 : 0, {}, {}};
    case Arrow::Last: return {count >= 1 ? count : 0, {}, {}};
    case Arrow::Next: return current + 1 > count ? endOfFile : ArrowStep{current + 1, {}, {}};
    case Arrow::Previous:
      if (current - 1 < 1) return startOfFile;
      // Only a file that shrank under the window gets here: the record before the end is the last.
      if (current - 1 > count) return count >= 1 ? ArrowStep{count, {}, {}} : startOfFile;
      return {current - 1, {}, {}};
  }
  return {};
}
