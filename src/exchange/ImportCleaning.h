#pragma once
// The cleaning an import applies to the fields it has taken from a line: birthdates into the
// stored YYYYMMDD form, and the tests that drop a value that cannot be what its column says
// (a shifted column puts a name where a phone should be).
#include "exchange/ImportLayouts.h"

#include <span>

namespace importing {

// A cell's text as a record can hold it: line breaks and other control characters as spaces,
// leading blanks removed, characters outside the code page as the "?" they become.
QString importedText(const QString& cell);

// After the cleaning: every value cut to its field's width, and a home or cell phone that no
// longer ends in four digits once cut dropped, so that the record, exported and imported
// again, comes back the same.
void cutToRecordWidths(ContactFields& fields);

// M/D/YYYY, M/DD/YYYY, MM/D/YYYY and MM/DD/YYYY (or with "-") to YYYYMMDD. Other text is
// rearranged the same way and left for the century test to drop.
QString birthdateFromUsForm(const QString& date, QChar separator);
// The above, and ISO dates (YYYY-MM-DD, YYYYMMDD, with or without a time after them).
QString birthdateFromAnyForm(const QString& date);

bool phoneLooksValid(const QString& phone);  // its last four characters are digits
bool cityLooksValid(const QString& city);    // no digit
bool stateLooksValid(const QString& state);  // no "#" or digit, at most 2 characters
bool zipLooksValid(const QString& zip);      // its first five characters are digits
bool countryLooksValid(const QString& country);
bool centuryLooksValid(const QString& birthdate);  // YYYYMMDD of a real day, year 19.. or 20..


// Runs the steps in order over the fields; phonesTested names the phones the phone test sees.
void clean(ContactFields& fields, std::span<const Clean> steps, unsigned phonesTested);

}  // namespace importing
