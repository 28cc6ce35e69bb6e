// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/ContactRecord.h"

#include "core/AppError.h"
#include "core/Text.h"
#include "contacts/CodePage.h"

#include <QDate>

#include <cstring>


// Every byte starts as a space, then the eighteen marks and a "0" flag are written, so an empty
// record already passes recordMarks with allRight.
ContactRecord::ContactRecord() : bytes_(kRecordLength, ' ') {
  for (int offset : kSeparatorOffsets) bytes_[offset] = '|';
  bytes_[layoutOf(Member::ReminderFlag).offset] = '0';
  bytes_[kLineEndOffset] = '\r';
  bytes_[kLineEndOffset + 1] = '\n';
}

// Built on the blank record, so separators and CR LF are in place; setMember then cuts or pads
// each value to its member's width.
ContactRecord ContactRecord::fromFields(const ContactFields& f, bool reminderOn) {
  ContactRecord r;
  for (const ContactFieldInfo& info : kContactFieldTable) {
    QString value = writtenText(info.field, f[info.field]);
    if (info.field == Birthdate) value = storedBirthdate(value);
    r.setMember(memberOf(info.field), value);
  }
  r.setReminderFlag(reminderOn);
  return r;
}

QString ContactRecord::writtenText(ContactField field, const QString& entered) {
  const QString composed = entered.normalized(QString::NormalizationForm_C);
  // Only the first name loses trailing spaces here; the other fields keep them until setMember
  // pads over them or the reader trims them.
  QString value = field == FName ? text::trim(composed) : text::ltrim(composed);
  if (fieldInfo(field).upperCased) value = codepage::upperCased(value);
  return value;
}

ContactRecord ContactRecord::fromContact(const Contact& c, std::vector<Shortened>* shortened) {
  const ContactRecord r = fromFields(c.fields, c.reminderOn);
  if (!shortened) return r;
  const ContactFields stored = r.fields();
  for (const ContactFieldInfo& info : kContactFieldTable) {
    // Trimmed on both sides because fields() trims every field on reading, so only a cut to width
    // or a character the code page lacks makes `wanted` and `stored` differ.
    const QString wanted = text::trim(writtenText(info.field, c[info.field]));
    if (wanted != stored[info.field]) shortened->push_back({info.field, wanted, stored[info.field]});
  }
  return r;
}

ContactRecord ContactRecord::fromBytes(const QByteArray& bytes400) {
  if (bytes400.size() != kRecordLength) throw AppError{Err::BadRecordLength};
  // The Unfilled constructor skips the blank fill, since all 400 bytes are replaced at once.
  ContactRecord r{Unfilled{}};
  r.bytes_ = bytes400;
  return r;
}

ContactFields ContactRecord::fields() const {
  ContactFields f;
  for (const ContactFieldInfo& info : kContactFieldTable) {
    const MemberLayout& l = layoutOf(memberOf(info.field));
    // Trimmed on the bytes (a space is one byte in the code page), then decoded once.
    const char* begin = bytes_.constData() + l.offset;
    const char* end = begin + l.width;
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    // The birthdate goes through shownBirthdate from the raw member, not from the trimmed bytes.
    f[info.field] = info.field == Birthdate ? shownBirthdate(member(memberOf(Birthdate)))
                                             : codepage::fromCp1252(begin, end - begin);
  }
  return f;
}

Contact ContactRecord::contact() const {
  Contact c;
  c.fields = fields();
  c.reminderOn = reminderFlag() == u'1';
  c.markedDeleted = isMarkedDeleted();
  return c;
}

QString ContactRecord::member(Member m) const {
  const MemberLayout& l = layoutOf(m);
  return codepage::fromCp1252(bytes_.constData() + l.offset, l.width);
}

void ContactRecord::setMember(Member m, const QString& value) {
  const MemberLayout& l = layoutOf(m);
  // Cut after encoding, so the copy and the space fill never exceed the width: "Smith" in a
  // 20-byte member is 5 bytes followed by 15 spaces.
  const QByteArray encoded = codepage::toCp1252(value).left(l.width);
  char* d = bytes_.data() + l.offset;
  std::memcpy(d, encoded.constData(), encoded.size());
  std::memset(d + encoded.size(), ' ', l.width - encoded.size());
}

QChar ContactRecord::reminderFlag() const {
  return QChar::fromLatin1(bytes_[layoutOf(Member::ReminderFlag).offset]);
}

void ContactRecord::setReminderFlag(bool on) { bytes_[layoutOf(Member::ReminderFlag).offset] = on ? '1' : '0'; }

bool ContactRecord::isMarkedDeleted() const {
  // Only the marker's own length is compared, so a first name that merely begins with the marker
  // also counts as deleted.
  return std::memcmp(bytes_.constData(), kDeletedMarker, std::strlen(kDeletedMarker)) == 0;
}

RecordMarks recordMarks(const char* bytes, int length) {
  RecordMarks m;
  auto mark = [&](int offset, char expected) {
    // Marks beyond `length` are not counted at all: for the first 100 bytes of a torn record only
    // the separators before offset 100 count toward inReach.
    if (offset >= length) return;
    ++m.inReach;
    if (bytes[offset] == expected) ++m.right;
  };
  for (int offset : kSeparatorOffsets) mark(offset, '|');
  mark(kLineEndOffset, '\r');
  mark(kLineEndOffset + 1, '\n');
  return m;
}
