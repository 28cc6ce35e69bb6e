// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates as a person reads and types them. A locale that writes dates as en_US does, or no
// locale at all (C, POSIX), keeps the program's own forms: 12/07/2026, 12/07, a birthdate
// typed as MM/DD/YYYY. Any other locale gets its own short date. The locale is QLocale()'s
// (LC_ALL, LC_TIME, LANG; QLocale::setDefault in tests). Only what is shown changes: files
// keep their stored forms.
#include <QDate>
#include <QString>

namespace shown {

// True where the program's own US forms apply.
bool usDates();

// A full date: "12/07/2026"; "07.12.26" under de_DE.
QString date(const QDate& day);
// The locale's short date in every locale: "12/7/26" under en_US (the detail page's form).
QString localeDate(const QDate& day);
// Month and day: "12/07"; "07.12" under de_DE.
QString monthDay(const QDate& day);
// Weekday and month and day: "Mon 12/07"; "Mo. 07.12" under de_DE.
QString weekdayMonthDay(const QDate& day);

// How a birthdate is typed, for captions and messages: "MM/DD/YYYY"; "DD.MM.YYYY" under de_DE.
// Day and month take two digits and the year four, whatever the locale's short date does,
// so a birthdate of 1926 cannot be read as 2026.
QString birthdateForm();
// Characters a typed birthdate takes (10 for MM/DD/YYYY).
int birthdateLength();
// What a birthdate box lets through while it is typed, as a regular expression: the form or a
// start of it (no letters, no other separators), so a text the form would read another way
// cannot be typed. Empty where the program's own form applies (anything may be typed there).
QString birthdateTypingPattern();
// "Date must be in format MM/DD/YYYY   Example: April 10, 1980 is 04/10/1980" in the form above.
QString birthdateFormatMessage();

// A contact's birthdate "MM/DD/YYYY" as the windows show it, and "MM/DD" (no year known) as
// the locale writes a day and month; any other text is returned as is.
QString birthdateShown(const QString& mmddyyyy);
// A typed birthdate back to "MM/DD/YYYY" when it has the shape of the form (digits where the
// form has them, its separators between); any other text is returned as is, for the checks
// to refuse (a box held to birthdateTypingPattern cannot hold another form's MM/DD/YYYY).
// Day and month alone in the locale's order become "MM/DD", a birthday without its year.
// The digits move, nothing else: a day that does not exist stays for the checks.
QString birthdateTyped(const QString& typed);

}  // namespace shown
