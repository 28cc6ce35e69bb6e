// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cleaning an import applies to the fields it has taken from a line: birthdates into the
// stored YYYYMMDD form, and the tests that drop a value that cannot be what its column says
// (a shifted column puts a name where a phone should be).
#include "exchange/ImportExtras.h"
#include "exchange/ImportLayouts.h"

#include <array>
#include <span>
#include <vector>

namespace importing {

// A cell's text as a record can hold it: line breaks and other control characters as spaces,
// leading blanks removed, characters outside the code page as the "?" they become.
QString importedText(const QString& cell);
// The same without the code page: a value kept whole, every character as the file has it.
QString flatText(const QString& cell);

// The address as one line, parts joined by ", " (region and postcode by a space).
QString addressLine(const std::array<QString, 6>& parts);
// No address in the fields: the first other address takes their place.
void takeOtherAddressIfNone(ContactFields& fields, ImportExtras& extras);

// What fitting a line's values into a record changed, for the import report.
struct FitNotes {
  struct Moved {
    QString what;   // "Work phone", "Region"
    QString value;  // as the file gave it
    QString stored = {};  // what Notes holds of it when it was shortened to fit
  };
  struct Shortened {
    ContactField field;
    QString before, after;
  };
  std::vector<Moved> moved;
  std::vector<Shortened> shortened;
  std::vector<Moved> leftOut;  // no room for it anywhere in the record
};

// After the cleaning, the values made to fit the record without losing any silently: phones
// tidied as Add Contact tidies them; a phone still too long (or a home or cell phone not
// ending in four digits, which this program's own export would not take back) and a region
// longer than a state code that names no state go into Notes ("Work phone: ...", and an
// extension as "Work phone extension: x102"), and so do the other addresses ("Work address:
// ..."); a contact without a name takes the part of its e-mail before "@" as last name; a
// name suffix follows the last name when it fits ("Ruiz Jr."). A street too long for its
// field gives a unit at its end to an empty Street 2; a street or city still too long is
// shortened with the postal words (Boulevard to Blvd, Northwest to NW, Suite to Ste, Saint
// to St); only then is every value cut to its field's width, and what changed noted. Notes
// keep the contact's own note first; what is moved there follows while it fits, an address
// in postal words when that makes it fit, and what still does not fit is left out and noted.
// A record's values (extras.recordValues) keep their phones and their namelessness as they are.
void fitToRecord(ContactFields& fields, const ImportExtras& extras, FitNotes* notes = nullptr);
inline void fitToRecord(ContactFields& fields, FitNotes* notes = nullptr) { fitToRecord(fields, {}, notes); }

// M/D/YYYY, M/DD/YYYY, MM/D/YYYY and MM/DD/YYYY (or with "-") to YYYYMMDD; a month and day
// without a year (12/25, --12-25, --1225) to 0000MMDD. Other text is rearranged the same way
// and left for the century test to drop.
QString birthdateFromUsForm(const QString& date, QChar separator);
// The above, ISO dates (YYYY-MM-DD, YYYYMMDD, with or without a time after them) and dates
// with dots, day first (10.04.1980).
QString birthdateFromAnyForm(const QString& date);

bool phoneLooksValid(const QString& phone);  // its last four characters are digits
bool cityLooksValid(const QString& city);    // no digit
bool stateLooksValid(const QString& state);  // no "#" or digit
bool zipLooksValid(const QString& zip);      // its first five characters are digits
bool countryLooksValid(const QString& country);
bool centuryLooksValid(const QString& birthdate);  // YYYYMMDD of a real day, year 19.., 20.. or 0000


// Runs the steps in order over the fields; phonesTested names the phones the phone test sees.
void clean(ContactFields& fields, std::span<const Clean> steps, unsigned phonesTested);

}  // namespace importing
