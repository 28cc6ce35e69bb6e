// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sixteen fields of a contact, in record, screen and tab order: one text per field,
// indexed by ContactField, and one table saying what each field is. The record layout,
// the field checks, the contact windows, the list, import, export and the address parser
// all read this table: a new field is a new row here (and a decision on the record format).
#include <QString>
#include <array>

enum ContactField : int {
  FName, MiddleInit, LName, FStreet, SStreet, City, State, Zip, Country,
  HPhone, CPhone, WPhone, Email, Birthdate, Category, Notes
};
inline constexpr int kContactFieldCount = 16;

// A contact's sixteen texts. The birthdate is "MM/DD/YYYY", "MM/DD" (its year not known) or empty.
using ContactFields = std::array<QString, kContactFieldCount>;

struct ContactFieldInfo {
  ContactField field;
  const char* member;   // the record member that stores it
  const char* caption;  // the label beside its box in both contact windows
  const char* control;  // the box's object name
  int width;            // characters the record keeps (a birthdate is typed with its slashes)
  bool upperCased;      // written in capitals
  const char* exported; // its column's name in the exported CSV and text files
};

inline constexpr std::array<ContactFieldInfo, kContactFieldCount> kContactFieldTable = {{
    {FName, "FirstName", "First Name:", "txtACFName", 11, false, "First Name"},
    {MiddleInit, "MI", "Middle Initial:", "txtACMiddleInit", 1, true, "MI"},
    {LName, "LastName", "Last Name:", "txtACLName", 16, false, "Last Name"},
    {FStreet, "Street1", "Street Address:", "txtACFStreet", 30, false, "Street1"},
    {SStreet, "Street2", "Additional Street Info/Apt:", "txtACSStreet", 15, false, "Street2"},
    {City, "City", "City:", "txtACCity", 16, false, "City"},
    {State, "State", "State:", "txtACState", 2, true, "State"},
    {Zip, "Zip", "Zip Code:", "txtACZip", 10, false, "Zip"},
    {Country, "Country", "Country:", "txtACCountry", 19, true, "Country"},
    {HPhone, "HomePhone", "Home Phone:", "txtACHPhone", 15, false, "Home Phone"},
    {CPhone, "CellPhone", "Cell Phone:", "txtACCPhone", 15, false, "Cell Phone"},
    {WPhone, "WorkPhone", "Work Phone:", "txtACWPhone", 13, false, "Work Phone"},
    {Email, "Email", "Email Address:", "txtACEmail", 50, false, "Email"},
    {Birthdate, "Birthdate", "Birthdate (MM/DD/YYYY):", "txtACBirthdate", 8, false, "Birthdate"},
    {Category, "Category", "Category:", "txtACCategory", 80, false, "Category"},
    {Notes, "Notes", "Notes:", "txtACNotes", 80, false, "Notes"},
}};

constexpr const ContactFieldInfo& fieldInfo(ContactField f) { return kContactFieldTable[f]; }

// Characters a user may type into the field's box: the record's width, and MM/DD/YYYY for
// a birthdate stored as YYYYMMDD.
constexpr int typedWidth(ContactField f) { return f == Birthdate ? 10 : fieldInfo(f).width; }

namespace detail {
constexpr bool tableFollowsFieldOrder() {
  for (int i = 0; i < kContactFieldCount; ++i)
    if (kContactFieldTable[i].field != i) return false;
  return true;
}
}  // namespace detail
static_assert(detail::tableFollowsFieldOrder(), "the table lists the fields in record order");

// Every field with leading and trailing spaces removed.
ContactFields trimmedFields(const ContactFields& fields);
