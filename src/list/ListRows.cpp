#include "list/ListRows.h"

#include "contacts/ContactRecord.h"
#include "core/Text.h"

namespace {

const QChar kTab = u'\t';

// "Q. " for a capital initial; nothing for a blank, a small letter, a digit or a sign.
QString initialPart(const QString& mi) {
  const QChar c = mi.isEmpty() ? QChar(u' ') : mi[0];
  return c >= u'A' && c <= u'Z' ? QString(c) + ". " : QString();
}

QString phoneShown(const QString& stored) { return text::val(stored) < 1 ? QString(22, u' ') : stored; }

}  // namespace

QString listRowText(const ContactRecord& r, SortOrder order) {
  const QString first = text::trim(r.member(Member::FirstName));
  const QString last = text::trim(r.member(Member::LastName));
  const QString initial = initialPart(r.member(Member::MI));
  QString row = order == LastNameFirst ? last + ", " + first + " " + initial : first + " " + initial + last;
  row.reserve(row.size() + 16 + 2 + 10 + 22 + 22 + 50 + 6);
  row += kTab + r.member(Member::City);
  row += kTab + r.member(Member::State);
  row += kTab + r.member(Member::Zip);
  row += kTab + phoneShown(r.member(Member::HomePhone));
  row += kTab + phoneShown(r.member(Member::CellPhone));
  row += kTab + r.member(Member::Email);
  return row;
}

bool matchesSearch(const ContactRecord& r, SearchType type, const QString& searchFor) {
  if (type < SearchFirstName || type >= SearchAll) return true;
  const SearchOption& option = kSearchOptions[type];
  const QString field = text::trim(r.member(memberOf(option.field)));
  if (searchFor.isEmpty()) return !field.isEmpty();
  return option.ignoresCase ? text::containsNoCase(field, searchFor) : field.contains(searchFor);
}

QString searchDisplay(const QString& fieldWord, const QString& searchFor) { return fieldWord + " = " + searchFor; }
