// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ListRows.h"

#include "core/Text.h"

namespace {

constexpr std::array<ContactField, 6> kRowFields = {City, State, Zip, HPhone, CPhone, Email};

}  // namespace

QString listRowValues(const Contact& c, SortOrder order) {
  const QString first = text::trim(c[FName]), last = text::trim(c[LName]);
  // The initial shows, with a full stop, only when it is a capital A to Z.
  const QChar mi = c[MiddleInit].isEmpty() ? QChar() : c[MiddleInit][0];
  const QString initial = mi >= u'A' && mi <= u'Z' ? QString(mi) + ". " : QString();
  QString row = order == LastNameFirst ? last + ", " + first + " " + initial : first + " " + initial + last;
  // The suffix tells father and son apart; it ends the name, so the order by name stays.
  if (const QString suffix = c.nameSuffix.simplified(); !suffix.isEmpty())
    row += (row.endsWith(u' ') ? QString() : QStringLiteral(" ")) + suffix;
  for (ContactField f : kRowFields) {
    row += u'\t';
    row += text::trim(c[f]);
  }
  row.squeeze();  // a list keeps millions of these: no room to grow
  return row;
}

QString filledListRow(const QString& values) {
  const QStringList pieces = values.split(u'\t');
  QString row;
  row.reserve(kRowNameWidth + 120);
  for (qsizetype k = 0; k < pieces.size(); ++k) {
    if (k) row += u'\t';
    row += pieces[k];
    // Each value at least as wide as a contact file stores it, so rows line up in columns; a
    // longer value (from a vCard or CSV file) stays whole.
    const int width = k == 0 ? kRowNameWidth : k <= qsizetype(kRowFields.size()) ? fieldInfo(kRowFields[size_t(k - 1)]).width : 0;
    if (pieces[k].size() < width) row += QString(width - pieces[k].size(), u' ');
  }
  return row;
}

QString listRowText(const Contact& c, SortOrder order) { return filledListRow(listRowValues(c, order)); }

QString spokenListRow(const QString& row) {
  const QStringList fields = row.split(u'\t');
  QStringList spoken;
  for (qsizetype k = 0; k < fields.size(); ++k) {
    const QString value = fields[k].simplified();
    if (value.isEmpty()) continue;
    if (k == 0 || k >= qsizetype(kListColumnNames.size()))
      spoken << value;
    else
      spoken << QString::fromLatin1(kListColumnNames[size_t(k)]) + ": " + value;
  }
  return spoken.join("; ");
}

bool matchesSearch(const Contact& c, SearchType type, const QString& searchFor) {
  if (type < SearchFirstName || type >= SearchAll) return true;
  const SearchOption& option = kSearchOptions[type];
  const QString field = text::trim(c[option.field]);
  if (searchFor.isEmpty()) return !field.isEmpty();
  return option.ignoresCase ? text::containsNoCase(field, searchFor) : field.contains(searchFor);
}

QString fitToColumn(const QString& value, int width) {
  if (value.size() <= width) return value;
  return width < 1 ? QString() : value.left(width - 1) + QChar(0x2026);
}

QString searchDisplay(const QString& fieldWord, const QString& searchFor) { return fieldWord + " = " + searchFor; }
