// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vCards as phones and address books export them (versions 2.1, 3.0 and 4.0, many cards in
// one file): folded lines, backslash escapes, and in 2.1 QUOTED-PRINTABLE values in the
// character set their CHARSET parameter names. Each card gives the fields of one contact.
#include "contacts/ContactFields.h"

#include <QStringList>
#include <QStringView>
#include <vector>

namespace vcard {

struct Card {
  ContactFields fields;     // as the card says them, before the import's cleaning
  QString namePrefix, nameSuffix, organisation;  // N's prefix and suffix, ORG's name
  QStringList properties;   // the properties the fields were taken from (N, ADR, ...)
  int line = 0;             // the line of its BEGIN, from 1
};

// True when the text (after leading blanks) starts with BEGIN:VCARD.
bool looksLikeVCard(QStringView text);

// Reads N (FN, else ORG, when N names nobody), ADR (the home address first), TEL (home, cell, work),
// EMAIL (a preferred one first), BDAY, CATEGORIES and NOTE of every card. Values lose only
// the spaces around them, as records do: a no-break space is a character like any other.
std::vector<Card> readCards(QStringView text);

}  // namespace vcard
