// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One contact as a vCard 3.0 (UTF-8, CR LF, lines folded at 75 bytes), as address books and
// phones read it: N, FN, home ADR, TEL (home, cell, work), EMAIL, BDAY, CATEGORIES, NOTE.
#include "contacts/ContactFields.h"

#include <QByteArray>
#include <QByteArrayView>

namespace vcard {

// fields as every reader shows a record (birthdate MM/DD/YYYY, MM/DD or empty); a birthday
// without its year is written BDAY:--MMDD.
QByteArray cardOf(const ContactFields& fields);

// One line in UTF-8, longer than 75 bytes going on in lines starting with a space (never
// splitting a character), each ended with lineEnd.
QByteArray foldedLine(const QString& line, QByteArrayView lineEnd);

}  // namespace vcard
