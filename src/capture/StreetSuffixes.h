#pragma once
// The street suffixes that end the first street line of a typed address, in the order they
// are tried. A row decides when the line holds one of its test patterns (case-sensitive);
// the cut then falls after the position key (found ignoring case), so whatever follows the
// suffix (an apartment or suite) goes to the second street line. The line has lost its dots
// before it is searched, so only undotted forms can match.
#include <array>
#include <string_view>

struct StreetSuffix {
  const char* row;
  std::array<const char*, 3> tests;  // unused places are nullptr
  int testStart;                     // 1-based position the test patterns are searched from
  const char* key;                   // the position key
  int keyStart;                      // 1-based position the key is searched from
  int addedLength;                   // the key without its trailing blank
};

inline constexpr StreetSuffix kStreetSuffixes[] = {
    {"Ave", {" ave "}, 1, " Ave", 1, 4},
    {"Avenue", {" AVENUE", " Avenue", " avenue"}, 1, " Avenue", 1, 7},
    {"St", {" st "}, 1, " st", 1, 3},
    {"Street", {" STREET", " Street", " street"}, 1, " Street", 1, 7},
    {"Blvd", {" blvd ", " Blvd", " blvd"}, 1, " blvd ", 6, 5},
    {"Boulevard", {" BOULEVARD", " Boulevard", " boulevard"}, 1, " Boulevard", 6, 10},
    {"Cir", {" cir "}, 1, " Cir ", 6, 4},
    {"Circle", {" CIRCLE", " Circle", " circle"}, 1, " Circle", 6, 7},
    {"Ct", {" ct ", " CT"}, 1, " Ct ", 6, 3},
    {"Court", {" COURT", " Court", " court"}, 1, " Court", 6, 6},
    {"Dr", {" Dr ", " dr ", " DR "}, 1, " Dr", 6, 3},
    {"Drive", {" DRIVE", " Drive", " drive"}, 1, " Drive", 1, 6},
    {"Hwy", {" hwy ", " HWY"}, 1, " Hwy", 6, 4},
    {"Highway", {" HIGHWAY", " Highway", " highway"}, 1, " Highway", 6, 8},
    {"Ln", {" ln ", " LN"}, 1, " Ln ", 6, 3},
    {"Lane", {" LANE", " Lane", " lane"}, 1, " Lane", 6, 5},
    {"Pkwy", {" pkwy ", " PKWY"}, 1, " Pkwy", 6, 5},
    {"Parkway", {" PARKWAY", " Parkway", " parkway"}, 1, " Parkway", 6, 8},
    {"Pl", {" pl ", " PL "}, 1, " Pl ", 6, 3},
    {"Place", {" PLACE", " Place", " place"}, 1, " Place", 6, 6},
    {"Rd", {" Rd", " rd ", " RD"}, 1, " Rd", 6, 3},
    {"Road", {" ROAD", " Road", " road"}, 1, " Road", 1, 5},
    {"Ter", {" ter ", " TER "}, 1, " Ter ", 6, 4},
    {"Terrace", {" TERRACE", " Terrace", " terrace"}, 1, " Terrace", 6, 8},
    {"Way", {" WAY", " Way", " way"}, 8, " Way", 6, 4},
};

namespace detail {
// The added length ends the first street line right after the suffix word.
constexpr bool addedLengthsFollowTheKeys() {
  for (const StreetSuffix& s : kStreetSuffixes) {
    std::string_view key(s.key);
    if (key.ends_with(' ')) key.remove_suffix(1);
    if (static_cast<int>(key.size()) != s.addedLength || s.tests[0] == nullptr) return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::addedLengthsFollowTheKeys(), "each added length is its key without the trailing blank");
