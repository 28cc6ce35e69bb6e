// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The postal words a typed address is read and shortened with (and an imported address
// shortened before it is cut to a record's widths), all matched as whole words in any letter
// case:
// - the street suffixes, which end a street's name (what follows them, other than a
//   direction or a route number, is the second street line);
// - the unit words, which begin the second street line;
// - the directions;
// - the standard abbreviations the Postal Service prints when a line is too long (its
//   Publication 28), which are also what a field is shortened with before it is cut.
#include <string_view>

// Every spelling of a suffix that ends a street's name, long and short.
inline constexpr std::string_view kStreetSuffixes[] = {
    "Alley", "Aly", "Avenue", "Ave", "Av", "Boulevard", "Blvd", "Bypass", "Byp", "Causeway", "Cswy",
    "Circle", "Cir", "Court", "Ct", "Cove", "Cv", "Crescent", "Cres", "Crossing", "Xing", "Drive", "Dr",
    "Expressway", "Expy", "Freeway", "Fwy", "Highway", "Hwy", "Lane", "Ln", "Loop", "Parkway", "Pkwy",
    "Park", "Pike", "Place", "Pl", "Plaza", "Plz", "Road", "Rd", "Row", "Square", "Sq", "Street", "St",
    "Str", "Terrace", "Ter", "Trail", "Trl", "Turnpike", "Tpke", "Way", "Walk", "Run", "Path", "Point", "Pt",
};

// Suffixes that are followed by a number ("Highway 763", "State Road 75", "Route # A"), and
// "Box": a number sign or "No" after them is part of the street, not a unit.
inline constexpr std::string_view kNumberedWords[] = {
    "Highway", "Hwy", "Road", "Rd", "Route", "Rte", "Rt", "Freeway", "Fwy", "Expressway", "Expy",
    "Turnpike", "Tpke", "Pike", "Box", "No",
};

inline constexpr std::string_view kUnitWords[] = {
    "Apt", "Apartment", "Ste", "Suite", "Unit", "Bldg", "Building", "Fl", "Flr", "Floor", "Rm", "Room",
    "Dept", "Department", "Ofc", "Office", "Spc", "Space", "Lot", "Trlr", "Trailer",
};
// Words that name a floor after its number ("25th Flr").
inline constexpr std::string_view kFloorWords[] = {"Fl", "Flr", "Floor"};

inline constexpr std::string_view kDirections[] = {
    "N", "S", "E", "W", "NE", "NW", "SE", "SW",
    "North", "South", "East", "West", "Northeast", "Northwest", "Southeast", "Southwest",
};

struct StandardAbbreviation {
  std::string_view word;
  std::string_view abbreviation;
};

// Street suffixes, directions, unit words and the common words of city names.
inline constexpr StandardAbbreviation kStandardAbbreviations[] = {
    // Suffixes.
    {"Alley", "Aly"}, {"Avenue", "Ave"}, {"Boulevard", "Blvd"}, {"Bypass", "Byp"}, {"Causeway", "Cswy"},
    {"Circle", "Cir"}, {"Court", "Ct"}, {"Cove", "Cv"}, {"Crescent", "Cres"}, {"Crossing", "Xing"},
    {"Drive", "Dr"}, {"Expressway", "Expy"}, {"Freeway", "Fwy"}, {"Highway", "Hwy"}, {"Lane", "Ln"},
    {"Parkway", "Pkwy"}, {"Place", "Pl"}, {"Plaza", "Plz"}, {"Road", "Rd"}, {"Route", "Rte"},
    {"Square", "Sq"}, {"Street", "St"}, {"Terrace", "Ter"}, {"Trail", "Trl"}, {"Turnpike", "Tpke"},
    {"Extension", "Ext"}, {"Ridge", "Rdg"}, {"Station", "Sta"},
    // Directions.
    {"North", "N"}, {"South", "S"}, {"East", "E"}, {"West", "W"},
    {"Northeast", "NE"}, {"Northwest", "NW"}, {"Southeast", "SE"}, {"Southwest", "SW"},
    // Unit words.
    {"Apartment", "Apt"}, {"Suite", "Ste"}, {"Building", "Bldg"}, {"Floor", "Fl"}, {"Room", "Rm"},
    {"Department", "Dept"}, {"Office", "Ofc"}, {"Space", "Spc"}, {"Trailer", "Trlr"}, {"Basement", "Bsmt"},
    {"Penthouse", "Ph"}, {"Lobby", "Lbby"},
    // Words of city and place names.
    {"Saint", "St"}, {"Sainte", "Ste"}, {"Mount", "Mt"}, {"Mountain", "Mtn"}, {"Fort", "Ft"},
    {"Heights", "Hts"}, {"Springs", "Spgs"}, {"Point", "Pt"}, {"Port", "Prt"}, {"Beach", "Bch"},
    {"Lake", "Lk"}, {"Falls", "Fls"}, {"Junction", "Jct"}, {"Center", "Ctr"}, {"Village", "Vlg"},
    {"Island", "Is"}, {"Harbor", "Hbr"}, {"Valley", "Vly"}, {"Township", "Twp"},
};

namespace detail {
constexpr bool abbreviationsAreShorterAndUnique() {
  for (const StandardAbbreviation& a : kStandardAbbreviations) {
    if (a.abbreviation.size() >= a.word.size()) return false;
    int seen = 0;
    for (const StandardAbbreviation& b : kStandardAbbreviations) seen += a.word == b.word ? 1 : 0;
    if (seen != 1) return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::abbreviationsAreShorterAndUnique(), "each word is shortened once, to something shorter");
