// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ListRows.h"

#include "contacts/CodePage.h"
#include "contacts/ContactRecord.h"
#include "core/Text.h"

namespace {

// A member's bytes in the record, optionally without leading and trailing blanks.
struct Bytes {
  const char* begin;
  qsizetype size;
};

Bytes member(const ContactRecord& r, Member m, bool trimmed) {
  const MemberLayout& l = layoutOf(m);
  const char* begin = r.bytes().constData() + l.offset;
  const char* end = begin + l.width;
  if (trimmed) {
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
  }
  return {begin, end - begin};
}

// The row is built in one piece straight from the record's bytes: a list of 100,000
// contacts builds 100,000 rows.
class RowWriter {
 public:
  explicit RowWriter(qsizetype size) : row_(size, Qt::Uninitialized), at_(row_.data()) {}
  void add(Bytes b) {
    codepage::fromCp1252(b.begin, b.size, at_);
    at_ += b.size;
  }
  void add(const char* latin1) {
    while (*latin1) *at_++ = QChar(char16_t(static_cast<unsigned char>(*latin1++)));
  }
  void add(char c, qsizetype count = 1) {
    for (qsizetype i = 0; i < count; ++i) *at_++ = QChar(char16_t(static_cast<unsigned char>(c)));
  }
  QString take() { return std::move(row_); }

 private:
  QString row_;
  QChar* at_;
};

}  // namespace

QString listRowText(const ContactRecord& r, SortOrder order) {
  const Bytes first = member(r, memberOf(FName), true);
  const Bytes last = member(r, memberOf(LName), true);
  // The initial shows, with a full stop, only when it is a capital A to Z.
  const char mi = r.bytes().at(layoutOf(memberOf(MiddleInit)).offset);
  const bool initial = mi >= 'A' && mi <= 'Z';
  const Bytes rest[] = {member(r, memberOf(City), false),      member(r, memberOf(State), false),
                        member(r, memberOf(Zip), false),       member(r, memberOf(HPhone), false),
                        member(r, memberOf(CPhone), false), member(r, memberOf(Email), false)};
  const qsizetype nameSize = first.size + 1 + (initial ? 3 : 0) + last.size + (order == LastNameFirst ? 2 : 0);

  qsizetype size = kRowNameWidth + 6;
  for (const Bytes& b : rest) size += b.size;

  RowWriter row(size);
  auto addInitial = [&] {
    if (!initial) return;
    row.add(mi);
    row.add(". ");
  };
  if (order == LastNameFirst) {
    row.add(last);
    row.add(", ");
    row.add(first);
    row.add(' ');
    addInitial();
  } else {
    row.add(first);
    row.add(' ');
    addInitial();
    row.add(last);
  }
  row.add(' ', kRowNameWidth - nameSize);
  for (const Bytes& b : rest) {
    row.add('\t');
    row.add(b);
  }
  return row.take();
}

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

bool matchesSearch(const ContactRecord& r, SearchType type, const QString& searchFor) {
  if (type < SearchFirstName || type >= SearchAll) return true;
  const SearchOption& option = kSearchOptions[type];
  const Bytes stored = member(r, memberOf(option.field), true);
  if (searchFor.isEmpty()) return stored.size > 0;
  const QString field = codepage::fromCp1252(stored.begin, stored.size);
  return option.ignoresCase ? text::containsNoCase(field, searchFor) : field.contains(searchFor);
}

QString fitToColumn(const QString& value, int width) {
  if (value.size() <= width) return value;
  return width < 1 ? QString() : value.left(width - 1) + QChar(0x2026);
}

QString searchDisplay(const QString& fieldWord, const QString& searchFor) { return fieldWord + " = " + searchFor; }
