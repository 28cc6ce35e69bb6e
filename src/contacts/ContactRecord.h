#pragma once
// One contact as the 400-byte fixed-width record of a contact file: sixteen text fields,
// each followed by "|", then the birthday-reminder flag and CR LF. The layout is shared
// with every existing contact file, so it never changes.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <array>

enum class Member {
  FirstName, Sep1, MI, Sep2, LastName, Sep3, Street1, Sep4, Street2, Sep5, City, Sep6,
  State, Sep7, Zip, Sep8, Country, Sep9, HomePhone, Sep10, CellPhone, Sep11, WorkPhone, Sep12,
  Email, Sep13, Birthdate, Sep14, Category, Sep15, Notes, Sep16, ReminderFlag, LineEnd
};

struct MemberLayout {
  Member member;
  const char* name;
  int width;
  int offset;
};

inline constexpr int kRecordLength = 400;

inline constexpr std::array<MemberLayout, 34> kRecordLayout = {{
    {Member::FirstName, "FirstName", 11, 0},     {Member::Sep1, "Sep1", 1, 11},
    {Member::MI, "MI", 1, 12},                   {Member::Sep2, "Sep2", 1, 13},
    {Member::LastName, "LastName", 16, 14},      {Member::Sep3, "Sep3", 1, 30},
    {Member::Street1, "Street1", 30, 31},        {Member::Sep4, "Sep4", 1, 61},
    {Member::Street2, "Street2", 15, 62},        {Member::Sep5, "Sep5", 1, 77},
    {Member::City, "City", 16, 78},              {Member::Sep6, "Sep6", 1, 94},
    {Member::State, "State", 2, 95},             {Member::Sep7, "Sep7", 1, 97},
    {Member::Zip, "Zip", 10, 98},                {Member::Sep8, "Sep8", 1, 108},
    {Member::Country, "Country", 19, 109},       {Member::Sep9, "Sep9", 1, 128},
    {Member::HomePhone, "HomePhone", 15, 129},   {Member::Sep10, "Sep10", 1, 144},
    {Member::CellPhone, "CellPhone", 15, 145},   {Member::Sep11, "Sep11", 1, 160},
    {Member::WorkPhone, "WorkPhone", 13, 161},   {Member::Sep12, "Sep12", 1, 174},
    {Member::Email, "Email", 50, 175},           {Member::Sep13, "Sep13", 1, 225},
    {Member::Birthdate, "Birthdate", 8, 226},    {Member::Sep14, "Sep14", 1, 234},
    {Member::Category, "Category", 80, 235},     {Member::Sep15, "Sep15", 1, 315},
    {Member::Notes, "Notes", 80, 316},           {Member::Sep16, "Sep16", 1, 396},
    {Member::ReminderFlag, "ReminderFlag", 1, 397}, {Member::LineEnd, "LineEnd", 2, 398},
}};

constexpr const MemberLayout& layoutOf(Member m) { return kRecordLayout[static_cast<int>(m)]; }

namespace detail {
constexpr bool layoutIsDense() {
  int offset = 0;
  for (std::size_t i = 0; i < kRecordLayout.size(); ++i) {
    if (static_cast<std::size_t>(kRecordLayout[i].member) != i || kRecordLayout[i].offset != offset)
      return false;
    offset += kRecordLayout[i].width;
  }
  return offset == kRecordLength;
}
}  // namespace detail
static_assert(detail::layoutIsDense(), "members must follow each other and fill 400 bytes");

// The byte offsets of the sixteen "|" separators, and of the CR LF line end.
inline constexpr std::array<int, 16> kSeparatorOffsets = {11, 13, 30, 61, 77, 94, 97, 108,
                                                          128, 144, 160, 174, 225, 234, 315, 396};
inline constexpr int kLineEndOffset = 398;

// The sixteen fields as a window shows them.
struct ContactFields {
  QString FirstName, MI, LastName, Street1, Street2, City, State, Zip, Country,
      HomePhone, CellPhone, WorkPhone, Email, Birthdate /* "MM/DD/YYYY" or "" */, Category, Notes;
  bool operator==(const ContactFields&) const = default;
};

// The text fields in record order, each with the member that stores it.
struct FieldOfRecord {
  Member member;
  QString ContactFields::*field;
};
inline constexpr std::array<FieldOfRecord, 16> kContactFields = {{
    {Member::FirstName, &ContactFields::FirstName}, {Member::MI, &ContactFields::MI},
    {Member::LastName, &ContactFields::LastName},   {Member::Street1, &ContactFields::Street1},
    {Member::Street2, &ContactFields::Street2},     {Member::City, &ContactFields::City},
    {Member::State, &ContactFields::State},         {Member::Zip, &ContactFields::Zip},
    {Member::Country, &ContactFields::Country},     {Member::HomePhone, &ContactFields::HomePhone},
    {Member::CellPhone, &ContactFields::CellPhone}, {Member::WorkPhone, &ContactFields::WorkPhone},
    {Member::Email, &ContactFields::Email},         {Member::Birthdate, &ContactFields::Birthdate},
    {Member::Category, &ContactFields::Category},   {Member::Notes, &ContactFields::Notes},
}};

// The first name a delete writes over the record it removes.
inline constexpr char kDeletedMarker[] = "*DELETED*";

class ContactRecord {
 public:
  // Empty fields, separators, flag "0", CR LF.
  ContactRecord();

  // The writer's rules: leading spaces removed (FirstName trimmed both sides), MI, State and
  // Country upper-cased, "MM/DD/YYYY" stored as YYYYMMDD, every value cut to its width.
  static ContactRecord fromFields(const ContactFields& f, bool reminderOn);
  // Exactly 400 bytes; anything else throws AppError.
  static ContactRecord fromBytes(const QByteArray& bytes400);

  // The reader's rules: every field trimmed; the birthdate shown as MM/DD/YYYY only when its
  // leading number is greater than 1, else empty.
  ContactFields fields() const;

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
