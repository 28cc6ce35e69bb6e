// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five header layouts an import recognises, as data: the header test, how the header and
// each line are prepared, which lines are skipped, which cell fills which field (only when the
// header cell at that position holds the caption), and the cleaning. One reader
// (LayoutImport.h) runs whichever layout the header names. Tests and captions compare case
// and every character; positions count cells from 0.
#include "contacts/ContactFields.h"

#include <array>
#include <span>

namespace importing {

enum class HeaderPrep {
  AsRead,
  First21Cells,      // only the cells before the 21st comma
  FromFirstName,     // from "First Name," on, (p - k) + (p + 18) characters (p: "Name,E-mail Address")
  EndAtEmailCaption  // cut right after the e-mail caption, which becomes the last cell
};

enum class LinePrep {
  AsRead,
  First21Cells,
  EndAfterEmailCell  // the line ends with the cell under the e-mail caption
};

// Cleaning steps, run in the order a layout lists them.
enum class Clean {
  None,
  BirthdateSlash,    // M/D/YYYY and MM/DD/YYYY to YYYYMMDD; a day without a year to 0000MMDD
  BirthdateDash,     // the same with "-" (this program's own export)
  BirthdateAnyForm,  // also ISO dates (1976-07-04, 19760704, --07-04): modern exports and vCards
  StateUpper,        // a state of at most two characters
  TidyPhones,        // the home and cell phones tidied as a typed phone is
  PhoneTest,         // a phone not ending in four digits is dropped (the layout says which)
  HomeFromWork,      // no home phone: the work phone serves as both
  ShortStreetEmpty,  // a street 1 under 6 characters is dropped
  CityTest, StateTest, ZipTest, CountryTest,
  StateName,         // a state, territory or province written out becomes its code
  CenturyTest        // a birthdate not in the 1900s or 2000s nor of year 0000 (or no real day) is dropped
};

// One mapping row: field = cell i when header cell i (for i in first..last) equals the caption.
// A later row that matches overwrites an earlier one.
inline constexpr int kLastCell = -1;  // the header's last cell, and the line's last cell
struct ColumnRule {
  int first, last;
  const char* caption;
  ContactField field;
  bool initialOnly = false;  // the cell's first character (a middle initial)
};

constexpr unsigned bit(ContactField f) { return 1u << f; }
inline constexpr unsigned kAddressFields =
    bit(FStreet) | bit(SStreet) | bit(City) | bit(State) | bit(Zip) | bit(Country);
inline constexpr unsigned kPhoneFields = bit(HPhone) | bit(CPhone) | bit(WPhone);

struct ImportLayout {
  int number;
  std::array<const char*, 2> headerHas;    // every one present
  std::array<const char*, 4> headerLacks;  // none present
  HeaderPrep header;
  LinePrep line;
  std::array<const char*, 2> skipWhenLineHas;
  bool skipNeedsAll;                        // both texts present, not either
  std::array<int, 2> cellsRequired;         // a line with one of these cells empty is skipped
  std::span<const ColumnRule> columns;
  std::array<Clean, 12> cleaning;
  unsigned phonesTested;
  unsigned alwaysEmpty;
  // Fields left empty that are taken by header name when the header has such columns.
  unsigned filledByName;
};

inline constexpr ColumnRule kYahooColumns[] = {
    {0, 0, "First", FName},         {1, 1, "Middle", MiddleInit, true}, {2, 2, "Last", LName},
    {4, 4, "Email", Email},         {5, 5, "Category", Category},       {8, 8, "Home", HPhone},
    {9, 9, "Work", WPhone},         {12, 12, "Mobile", CPhone},         {27, 27, "Home Address", FStreet},
    {28, 28, "Home City", City},    {29, 29, "Home State", State},      {30, 30, "Home ZIP", Zip},
    {31, 31, "Country", Country},   {31, 31, "Home Country", Country},
    {32, 32, "Birthday", Birthdate},
};

inline constexpr ColumnRule kOutlookColumns[] = {
    {0, 0, "First Name", FName},    {1, 1, "Middle Name", MiddleInit, true}, {2, 2, "Last Name", LName},
    {14, 14, "E-mail Address", Email}, {18, 18, "Home Phone", HPhone},       {20, 20, "Mobile Phone", CPhone},
    {8, 8, "Birthday", Birthdate},
};

inline constexpr ColumnRule kAddressListColumns[] = {
    {0, 0, "First Name", FName},          {1, 1, "Last Name", LName},
    {2, 2, "Middle Name", MiddleInit, true}, {2, 2, "E-mail Address", Email},
    {3, 3, "E-mail Address", Email},      {kLastCell, kLastCell, "E-mail Address", Email},
};

// Our own export: every field of the table in its column, under the name the export writes.
constexpr std::array<ColumnRule, kContactFieldCount> ownExportColumns() {
  std::array<ColumnRule, kContactFieldCount> out{};
  for (int i = 0; i < kContactFieldCount; ++i) {
    const ContactFieldInfo& info = kContactFieldTable[size_t(i)];
    out[size_t(i)] = {i, i, info.exported, info.field, info.field == MiddleInit};
  }
  return out;
}
inline constexpr std::array<ColumnRule, kContactFieldCount> kOwnExportColumns = ownExportColumns();

inline constexpr ColumnRule kNameAndEmailColumns[] = {
    {0, 1, "First Name", FName},  {0, 1, "First", FName},
    {0, 2, "Last Name", LName},   {0, 2, "Last", LName},
    {1, 1, "Middle Name", MiddleInit, true}, {2, 2, "Middle", MiddleInit, true},
    {1, 2, "MI", MiddleInit, true}, {1, 2, "Middle Initial", MiddleInit, true},
    {2, 7, "E-mail Address", Email}, {2, 7, "E-mail", Email},
    {2, 7, "Email Address", Email},  {2, 7, "Email", Email},
};

inline constexpr unsigned kNoAddressLayoutEmpty =
    kPhoneFields | bit(Birthdate) | bit(Category) | kAddressFields | bit(Notes);

inline constexpr std::array<ImportLayout, 5> kImportLayouts = {{
    {1, {"Yahoo! Phone", nullptr}, {}, HeaderPrep::AsRead, LinePrep::AsRead,
     {"Yahoo! Phone", nullptr}, false, {-1, -1}, kYahooColumns,
     {Clean::BirthdateSlash, Clean::StateName, Clean::StateUpper, Clean::PhoneTest, Clean::HomeFromWork,
      Clean::ShortStreetEmpty, Clean::CityTest, Clean::StateTest, Clean::ZipTest, Clean::CountryTest,
      Clean::CenturyTest},
     kPhoneFields, bit(SStreet) | bit(Notes), 0},
    {2, {"Primary Phone", "Web Page"}, {}, HeaderPrep::First21Cells, LinePrep::First21Cells,
     {"Primary Phone", "Web Page"}, true, {2, 14}, kOutlookColumns,
     {Clean::BirthdateSlash, Clean::TidyPhones, Clean::PhoneTest, Clean::CenturyTest},
     bit(HPhone) | bit(CPhone),
     bit(Category) | bit(WPhone) | bit(FStreet) | bit(City) | bit(SStreet) | bit(Notes) | bit(State) | bit(Zip) |
         bit(Country),
     kAddressFields | kPhoneFields | bit(Birthdate)},
    {3, {"Name,E-mail Address", nullptr}, {}, HeaderPrep::FromFirstName, LinePrep::EndAfterEmailCell,
     {"Name,E-mail Address", nullptr}, false, {0, 1}, kAddressListColumns, {}, 0, kNoAddressLayoutEmpty,
     kAddressFields | kPhoneFields | bit(Birthdate)},
    {4, {"First Name,MI", "Birthdate,Category,Notes"}, {}, HeaderPrep::AsRead, LinePrep::AsRead,
     {"Birthdate,Category,Notes", nullptr}, false, {-1, -1}, kOwnExportColumns,
     // Our own export carries whatever a record holds, postcodes and cities abroad included.
     {Clean::BirthdateDash, Clean::StateName, Clean::StateUpper, Clean::PhoneTest, Clean::StateTest,
      Clean::CountryTest, Clean::CenturyTest},
     bit(HPhone) | bit(CPhone), 0, 0},
    {5, {"Name,", nullptr},
     {"Suffix,Initials,Web Page,", "Name,E-mail Address,", "Distribution Lists", "Birthdate,Category,Notes"},
     HeaderPrep::EndAtEmailCaption, LinePrep::EndAfterEmailCell, {"Name,", "First,"}, false, {0, 1},
     kNameAndEmailColumns, {}, 0, kNoAddressLayoutEmpty, kAddressFields | kPhoneFields | bit(Birthdate)},
}};

// Contacts taken by header name (modern exports and vCards) come from programs that put each
// value in its own column, so the fixed layouts' guesses against shifted columns do not apply:
// a postcode or city abroad stays as given; phones and regions are fitted, not dropped.
inline constexpr std::array<Clean, 12> kByNameCleaning = {
    Clean::BirthdateAnyForm, Clean::StateName, Clean::StateUpper, Clean::StateTest, Clean::CountryTest,
    Clean::CenturyTest};
inline constexpr unsigned kByNamePhonesTested = bit(HPhone) | bit(CPhone);
// A card this program wrote from a record holds what the record held: only its birthdate
// takes the stored form again.
inline constexpr std::array<Clean, 1> kRecordCardCleaning = {Clean::BirthdateAnyForm};

namespace detail {
constexpr bool layoutsNumberedInTestOrder() {
  for (std::size_t i = 0; i < kImportLayouts.size(); ++i)
    if (kImportLayouts[i].number != int(i) + 1) return false;
  return true;
}
}  // namespace detail
static_assert(detail::layoutsNumberedInTestOrder(), "layouts are tested in the order 1 to 5");

}  // namespace importing
