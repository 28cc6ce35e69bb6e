// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One contact as a vCard 3.0 (UTF-8, CR LF, lines folded at 75 bytes), as address books and
// phones read it: N, FN, home ADR, TEL (home, cell, work), EMAIL, BDAY, CATEGORIES, NOTE.
#include "contacts/Contact.h"
#include "contacts/ContactFields.h"

#include <QByteArray>
#include <QByteArrayView>

namespace vcard {

// PRODID of the cards recordCardOf writes; a card carrying it holds a record's values.
inline constexpr char kRecordCardProduct[] = "-//Zentrova//Contacts file//EN";
// Our own property: the contact's birthday reminder, 1 or 0. A card without it has reminders on.
inline constexpr char kReminderPropertyName[] = "X-ZENTROVA-REMINDER";

// The card of a contact file's contact, to be read back into the same record: cardOf's, with
// the product mark that tells a reader the values are a record's (kept as they are, not cleaned
// as another program's), N's prefix and suffix, a birthdate that names no day, ORG and the
// birthday reminder setting.
QByteArray recordCardOf(const Contact& contact);

// fields as every reader shows a record (birthdate MM/DD/YYYY, MM/DD or empty); a birthday
// without its year is written BDAY:--MMDD.
QByteArray cardOf(const ContactFields& fields);

// One line in UTF-8, longer than 75 bytes going on in lines starting with a space (never
// splitting a character), each ended with lineEnd.
QByteArray foldedLine(const QString& line, QByteArrayView lineEnd);

}  // namespace vcard
