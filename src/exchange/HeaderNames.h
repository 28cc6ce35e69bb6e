// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Columns taken by header name, in any order and ignoring case: the CSV exports of current
// webmail and address-book programs (Outlook and Outlook.com, Google Contacts, Thunderbird,
// Yahoo) and this program's own export. Google writes phones, e-mails and addresses as
// numbered groups whose kind is in a label cell ("Phone 1 - Label" = Mobile); those are read
// by their label, the home address first; an address typed as free text has only its
// "Formatted" cell, which is read by its country's block.
#include "contacts/ContactFields.h"
#include "exchange/CsvReader.h"

#include <QStringList>
#include <array>
#include <vector>

namespace importing {

// Header names of each field, best first.
struct FieldNames {
  ContactField field;
  std::array<const char*, 8> names;
};

inline constexpr std::array<FieldNames, kContactFieldCount> kFieldNames = {{
    {FName, {"First Name", "Given Name", "First", "FirstName"}},
    {MiddleInit, {"Middle Name", "Additional Name", "Middle", "MI", "Middle Initial"}},
    {LName, {"Last Name", "Family Name", "Last", "Surname", "LastName"}},
    {FStreet, {"Home Street", "Home Address", "Street1", "Home Street Address", "Street Address", "Street",
               "Address"}},
    {SStreet, {"Home Street 2", "Home Address 2", "Home Address2", "Street2", "Street 2"}},
    {City, {"Home City", "City", "Home Town"}},
    {State, {"Home State", "State", "Home Region", "Region", "Home County"}},
    {Zip, {"Home Postal Code", "Home ZIP", "Home ZipCode", "Home Zip Code", "Zip", "Zip Code", "Postal Code",
           "Home Post Code"}},
    {Country, {"Home Country/Region", "Home Country", "Country", "Country/Region"}},
    {HPhone, {"Home Phone", "Home", "Phone", "Telephone"}},
    {CPhone, {"Mobile Phone", "Cell Phone", "Mobile", "Mobile Number", "Cell"}},
    {WPhone, {"Business Phone", "Work Phone", "Work"}},
    {Email, {"E-mail Address", "Email Address", "E-mail", "Email", "Primary Email", "E-mail 1 - Value"}},
    {Birthdate, {"Birthday", "Birthdate", "Birth Date", "Date of Birth"}},
    {Category, {"Categories", "Category", "Labels", "Group Membership"}},
    {Notes, {"Notes", "Note", "Comments"}},
}};

// Kept beside the field table: a field without its row here would silently read as the first name.
constexpr bool namesFollowFieldOrder() {
  for (int i = 0; i < kContactFieldCount; ++i)
    if (kFieldNames[i].field != i || !kFieldNames[i].names[0]) return false;
  return true;
}
static_assert(namesFollowFieldOrder(), "one row of header names for each field, in field order");

// A full name, split at its last space, when a line has neither first nor last name.
inline constexpr std::array<const char*, 3> kFullNameNames = {"Name", "Display Name", "Full Name"};
// The last name of a contact that has no name, only a company.
inline constexpr std::array<const char*, 4> kOrganisationNames = {"Company", "Organization", "Organization Name",
                                                                  "Organization 1 - Name"};

class NamedColumns {
 public:
  explicit NamedColumns(const CsvRow& header);

  // The header names at least a name or an e-mail column: enough to import from.
  bool usable() const;
  // The fields a line gives; only those in `fields` (a mask of ContactField bits) are set.
  ContactFields read(const CsvRow& line, unsigned fields = ~0u) const;
  // The header's captions this reader takes fields from, in field order.
  QStringList captionsUsed(unsigned fields = ~0u) const;

 private:
  struct Group {  // Google's numbered groups: "Phone 1 - Label", "Phone 1 - Value", ...
    int label = -1;
    int value = -1;
    std::array<int, 6> parts{-1, -1, -1, -1, -1, -1};  // street, extended, city, region, postal, country
    int formatted = -1;  // the whole address as lines, read when the parts are empty
  };
  QString cell(const CsvRow& line, int column) const;
  void readGroups(const CsvRow& line, ContactFields& f, unsigned fields) const;

  CsvRow header_;
  std::array<std::vector<int>, kContactFieldCount> columns_;  // best name first
  std::vector<int> fullName_, organisation_;
  int birthYear_ = -1, birthMonth_ = -1, birthDay_ = -1;
  std::vector<Group> phones_, emails_, addresses_;
};

}  // namespace importing
