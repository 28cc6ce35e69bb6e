// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One contact as the 400-byte fixed-width record of a contact file: sixteen text fields,
// each followed by "|", then the birthday-reminder flag and CR LF. The layout is shared
// with every existing contact file, so it never changes.
#include "contacts/Contact.h"
#include "contacts/ContactFields.h"

#include <QByteArray>
#include <QChar>
#include <vector>

// A member of the record, by its place in the layout: each field's text and its "|" (memberOf,
// separatorOf), then the reminder flag and CR LF.
enum class Member : int { ReminderFlag = 2 * kContactFieldCount, LineEnd };
inline constexpr int kRecordMemberCount = static_cast<int>(Member::LineEnd) + 1;

struct MemberLayout {
  Member member;
  const char* name;
  int width;
  int offset;
};

inline constexpr int kRecordLength = 400;

// Field, "|", field, "|", ... then the flag and CR LF, with the widths of the field table.
namespace detail {
constexpr std::array<MemberLayout, kRecordMemberCount> makeRecordLayout() {
  std::array<MemberLayout, kRecordMemberCount> out{};
  int offset = 0, i = 0;
  auto add = [&](const char* name, int width) {
    out[i] = {static_cast<Member>(i), name, width, offset};
    offset += width;
    ++i;
  };
  for (const ContactFieldInfo& f : kContactFieldTable) {
    add(f.member, f.width);
    add("|", 1);
  }
  add("ReminderFlag", 1);
  add("LineEnd", 2);
  return out;
}
}  // namespace detail

inline constexpr std::array<MemberLayout, kRecordMemberCount> kRecordLayout = detail::makeRecordLayout();

constexpr const MemberLayout& layoutOf(Member m) { return kRecordLayout[static_cast<int>(m)]; }
// The member that stores a field, and the "|" after it.
constexpr Member memberOf(ContactField f) { return static_cast<Member>(2 * f); }
constexpr Member separatorOf(ContactField f) { return static_cast<Member>(2 * f + 1); }

// Every existing contact file has this layout; it never changes.
static_assert(layoutOf(Member::ReminderFlag).offset + 1 + 2 == kRecordLength, "a record is 400 bytes");
static_assert(layoutOf(memberOf(Email)).offset == 175 && layoutOf(memberOf(Notes)).offset == 316 &&
                  layoutOf(separatorOf(Notes)).offset == 396,
              "the fields keep their byte offsets");

// The byte offsets of the sixteen "|" separators, and of the CR LF line end.
namespace detail {
constexpr std::array<int, kContactFieldCount> separatorOffsets() {
  std::array<int, kContactFieldCount> out{};
  for (int f = 0; f < kContactFieldCount; ++f) out[f] = layoutOf(separatorOf(ContactField(f))).offset;
  return out;
}
}  // namespace detail
inline constexpr std::array<int, kContactFieldCount> kSeparatorOffsets = detail::separatorOffsets();
inline constexpr int kLineEndOffset = layoutOf(Member::LineEnd).offset;

// The record's eighteen marks (the sixteen "|" and CR LF) within its first `length` bytes:
// how many lie there and how many are right. A damaged record misses a few; a text or any
// other file that is not a contact file has hardly any.
struct RecordMarks {
  int inReach = 0, right = 0;
  bool allRight() const { return right == inReach; }
  bool likeAContact() const { return right >= 1 && 2 * right >= inReach; }
};
RecordMarks recordMarks(const char* bytes, int length = kRecordLength);

// The first name a delete writes over the record it removes.
inline constexpr char kDeletedMarker[] = "*DELETED*";

class ContactRecord {
 public:
  // Empty fields, separators, flag "0", CR LF.
  ContactRecord();

  // The writer's rules: leading spaces removed (the first name trimmed both sides), the
  // upper-cased fields in capitals, "MM/DD/YYYY" stored as YYYYMMDD (a birthday without its
  // year, "MM/DD", as 0000MMDD), every value cut to its width.
  static ContactRecord fromFields(const ContactFields& f, bool reminderOn);
  // The text fromFields stores for a field before the code page has its say: composed
  // (NFC), trimmed and upper-cased by the writer's rules (a birthdate still as typed).
  static QString writtenText(ContactField field, const QString& entered);
  // A value the record cannot hold as it is: cut to its width, or a character the code page
  // lacks. `before` as the writer would store it, `after` as stored.
  struct Shortened {
    ContactField field;
    QString before, after;
  };
  // The contact as a record (fromFields with its reminder flag); what did not fit is added to
  // `shortened` when given. Name prefix, suffix and organisation have no place in a record.
  static ContactRecord fromContact(const Contact& contact, std::vector<Shortened>* shortened = nullptr);
  // Exactly 400 bytes; anything else throws AppError.
  static ContactRecord fromBytes(const QByteArray& bytes400);

  // The reader's rules: every field trimmed; the birthdate shown as MM/DD/YYYY only when its
  // leading number is greater than 1, else empty; year 0000 shown as MM/DD (no year known).
  ContactFields fields() const;
  // The fields, the reminder flag and the deletion mark as a contact.
  Contact contact() const;

  // Raw fixed-width text of one member.
  QString member(Member m) const;
  // Left-aligned, space-filled, cut to the member's width.
  void setMember(Member m, const QString& value);

  QChar reminderFlag() const;
  void setReminderFlag(bool on);

  // FirstName begins with the deletion marker.
  bool isMarkedDeleted() const;

  const QByteArray& bytes() const { return bytes_; }

 private:
  struct Unfilled {};
  explicit ContactRecord(Unfilled) {}
  QByteArray bytes_;
};
