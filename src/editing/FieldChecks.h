// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks both contact windows run before they write a contact: lengths within the
// record's widths, commas cleaned out (the export files could not carry them), phone
// numbers tidied, e-mail and birthdate shapes. The cleaning is done in the fields
// themselves, so the user sees it whether or not the save goes on.
#include "contacts/ContactFields.h"

#include <QCoreApplication>
#include <optional>

enum class ContactWindowKind { AddContact, ContactInformation };

struct FieldFailure {
  QString text;
  int flags = 0;    // message box flags: OK, no icon
  QString title;
  int focus = -1;   // the ContactField to put the cursor in, -1 to leave it
};

inline const QString kIncorrectEntry = QT_TRANSLATE_NOOP("Messages", "Incorrect entry");
// The message in the program's own form; other locales name theirs (shown::birthdateFormatMessage).
inline const QString kDateFormatMessage =
    "Date must be in format MM/DD/YYYY   Example: April 10, 1980 is 04/10/1980";

// Runs the checks in their order over the fields, cleaning them as it goes. Returns the
// first failure, or nothing when the contact may be written. The birthdate is "MM/DD/YYYY"
// (or "MM/DD") here, whatever form the window shows (ContactFieldWidgets turns one into the other).
// Widths (and the state's two letters) are a contact file's: a vCard file has none.
std::optional<FieldFailure> checkContactFields(ContactFields& fields, ContactWindowKind kind, bool recordWidths = true);

// True for two digits, "/", two digits, "/", four digits; or "MM/DD", a birthday whose year
// is not known.
bool isDateShape(const QString& mmddyyyy);
// True for "MM/DD/YYYY" naming a day that exists, or "MM/DD" naming a day of some year.
bool isCalendarDate(const QString& mmddyyyy);

// The phone tidying: "(" dropped, ")" turned into "-", spaces and "+" dropped.
QString tidyPhone(const QString& phone);
