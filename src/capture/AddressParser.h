// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning the five typed label lines into the parts of a new contact. A block from abroad is
// read in its country's shape (capture/CountryBlockReader.h); a United States block so:
//   line 1          [titles] first name [middle initial] last name
//   lines 2 to 5    any lines for the second street line (c/o, a company, a building), the
//                   street line (house number or box, street, optionally a unit), a unit line,
//                   then the last line "City, ST ZIP" [USA], found by its own shape
// A state is filled only when it is a known code (or a state's full name, given as its code)
// and a ZIP only when it is 5 digits or ZIP+4. What the rules cannot read stays empty; the
// parser never fails. The parts are as typed, however long: fitAddressToFields shortens them.
#include "contacts/ContactFields.h"

#include <array>
#include <optional>
#include <vector>

class Platform;

namespace capture {

inline const QString kLine1NeedsSpace = QT_TRANSLATE_NOOP("Messages", "Line 1 must contain a space.");
inline const QString kIncorrectEntryTitle = QT_TRANSLATE_NOOP("Messages", "Incorrect entry");
inline const QString kShortenedTitle = QT_TRANSLATE_NOOP("Messages", "Add Contact");

struct ParsedAddress {
  // Line 1 typed without a blank: nothing is read and no window opens.
  bool refused = false;
  // FName, MiddleInit, LName, FStreet, SStreet, City, State, Zip and Country; the rest stay empty.
  ContactFields fields;
};

// A block whose last line names another country (a name or code of the postal table) is read
// in that country's shape and the line goes to Country; a block naming none is read in the
// shape of `homeCode`, the country letters are sent from.
ParsedAddress parseTypedAddress(const std::array<QString, 5>& lines, const QString& homeCode = QStringLiteral("US"));

// A part that did not fit its field, with what was typed.
struct ShortenedPart {
  ContactField field;
  QString typed;
};

struct FittedAddress {
  ContactFields fields;                  // every part within its field's width
  std::vector<ShortenedPart> shortened;  // in field order
};

// Each part longer than its field is first shortened with the postal standard abbreviations
// (street and city parts: "North Little Rock" becomes "N Little Rock"), and only then cut.
FittedAddress fitAddressToFields(const ContactFields& parts);

// The fields a shortened part lands in, named as the contact windows caption them.
QString shortenedNames(const std::vector<ShortenedPart>& shortened);

// The Add Contact command's first step: the fitted parts of the typed lines, after telling
// the user which were shortened; or (after a beep and the "Incorrect entry" message)
// nothing when line 1 has no blank.
std::optional<FittedAddress> addressForNewContact(const std::array<QString, 5>& lines, const QString& homeCode,
                                                 Platform& platform);

}  // namespace capture
