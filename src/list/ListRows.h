// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contact list's rows: one line of seven fields per contact, which contacts a search
// lists, and the heading above them.
#include "contacts/Contact.h"

#include <QString>
#include <array>

// The field a search looks in; SearchAll lists every contact.
enum SearchType : int {
  SearchFirstName, SearchLastName, SearchCity, SearchState, SearchZip, SearchEmail, SearchCategory, SearchAll
};

// Which name comes first in a row, and so which name the list is sorted by.
enum SortOrder : int { FirstNameFirst = 0, LastNameFirst = 1 };

struct SearchOption {
  SearchType type;
  const char* control;      // its option button
  const char* caption;
  ContactField field;       // the field tested (not used by SearchAll)
  const char* promptTitle;  // title of the "Search For: " prompt
  const char* fieldWord;    // what the list's search line calls the field
  bool ignoresCase;         // only a zip code is compared exactly
  const char* name;         // the field as the commands name it
};

inline constexpr std::array<SearchOption, 8> kSearchOptions = {{
    {SearchFirstName, "optSearchFName", "First name", FName, "First name Search", "First name", true, "first"},
    {SearchLastName, "optSearchLName", "Last name", LName, "Last name Search", "Last name", true, "last"},
    {SearchCity, "optSearchCity", "City", City, "City Search", "City", true, "city"},
    {SearchState, "optSearchState", "State", State, "State Search", "State", true, "state"},
    {SearchZip, "optSearchZip", "Zip code", Zip, "Zip code Search", "Zip", false, "zip"},
    {SearchEmail, "optSearchEmail", "Email address", Email, "Email address Search", "Email", true, "email"},
    {SearchCategory, "optSearchCat", "Category", Category, "Category Search", "Category", true, "category"},
    {SearchAll, "optSearchAll", "View all contacts without searching", FName, "", "", true, ""},
}};

namespace detail {
constexpr bool optionsFollowSearchTypes() {
  for (int i = 0; i < int(kSearchOptions.size()); ++i)
    if (kSearchOptions[i].type != i) return false;
  return true;
}
}  // namespace detail
static_assert(detail::optionsFollowSearchTypes(), "the options are listed in search-type order");

inline const QString kSearchPrompt = QT_TRANSLATE_NOOP("Messages", "Search For: ");

// The column heading shown above the list (and nowhere else).
inline const QString kListHeading = "Name" + QString(31, u' ') + "City" + QString(15, u' ') + "ST" +
                                    QString(5, u' ') + "Zip" + QString(9, u' ') + "Home" + QString(9, u' ') +
                                    "Cell" + QString(19, u' ') + "Email Address";

// Where the list window's columns begin (city, state, zip, home, cell, e-mail; the name at 0),
// in dialog units (a quarter of the list font's average character width), until the heading
// shows and its names set them. Each field is drawn in its own column, cut with "…" when it
// is wider, so no value moves another.
inline constexpr std::array<int, 6> kListColumns = {100, 168, 184, 228, 296, 364};

// Characters of the longest name a row can hold: "Last, First M. " at the stored widths.
inline constexpr int kRowNameWidth = 16 + 2 + 11 + 1 + 3;

// Name, city, state, zip, home phone, cell phone and e-mail joined by TAB. The name is
// "John Q. Smith" (or "Smith, John Q. " last name first), a name suffix after it ("John Q.
// Smith Jr.", "Smith, John Q. Jr."); the initial shows only when it is a capital A to Z. Every field is at least as wide in every row (the name filled with blanks
// to kRowNameWidth, the others to their stored width), so copied rows line up in columns;
// a longer value stays whole.
QString listRowText(const Contact& contact, SortOrder order);
// The same values joined by TAB without the blanks, as a list keeps its rows (a few million
// filled rows would cost a few hundred bytes each); filledListRow adds them back when shown.
QString listRowValues(const Contact& contact, SortOrder order);
QString filledListRow(const QString& values);

// What each column of a row holds, as a screen reader names it.
inline constexpr std::array<const char*, 7> kListColumnNames = {
    "Name", "City", "State", "Zip", "Home phone", "Cell phone", "Email address"};

// A row as a screen reader reads it: each field with its column's name, blank ones left out,
// "Ann Lee; City: Springfield; Zip: 62704". A row of other text (pasted) reads as it is.
QString spokenListRow(const QString& row);

// A value cut to a column of `width` characters: a longer one keeps width - 1 of them and
// ends in "…" so the cut shows.
QString fitToColumn(const QString& value, int width);

// Whether a search lists the record: the trimmed field contains the search text (as typed,
// letter case ignored except for a zip code); an empty search text lists every record whose
// field is not blank. SearchAll lists every record.
bool matchesSearch(const Contact& contact, SearchType type, const QString& searchFor);

// The search line under the list: "Last name = smi".
QString searchDisplay(const QString& fieldWord, const QString& searchFor);
