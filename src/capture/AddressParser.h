#pragma once
// Turning the five typed label lines into the parts of a new contact: name, middle initial,
// street lines, city, state and zip. Fixed heuristics for a United States address block:
//   line 1  [title] first name [middle initial] last name
//   line 2  house number or PO box, street, optionally an apartment or suite
//   line 3  the apartment or suite line, or the city, state and zip line
//   line 4  the city, state and zip line when line 3 held the apartment or suite
// What the rules cannot read stays empty; the parser never fails.
#include "contacts/ContactFields.h"

#include <array>
#include <optional>

class Platform;

namespace capture {

inline const QString kLine1NeedsSpace = "Line 1 must contain a space.";
inline const QString kIncorrectEntryTitle = "Incorrect entry";

struct ParsedAddress {
  // Line 1 typed without a blank: nothing is read and no window opens.
  bool refused = false;
  // FName, MiddleInit, LName, FStreet, SStreet, City, State and Zip; the rest stay empty.
  ContactFields fields;
};

ParsedAddress parseTypedAddress(const std::array<QString, 5>& lines);

// The Add Contact command's first step: the parts of the typed lines, or (after a beep and
// the "Incorrect entry" message) nothing when line 1 has no blank.
std::optional<ContactFields> addressForNewContact(const std::array<QString, 5>& lines, Platform& platform);

// The parts of one city line ("Springfield, IL 62701"); exposed for the tests.
struct CityLine {
  QString city, state, zip;
  bool read = false;  // false: the line was too short and nothing was taken from it
};
CityLine parseCityLine(const QString& line);

}  // namespace capture
