// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of another program's address book (a vCard, a CSV line) as a contact shows them.
#include "contacts/Contact.h"

namespace vcard {
struct Card;
}

// Values trimmed, a stored YYYYMMDD birthdate as MM/DD/YYYY, and one without a name known by
// its e-mail (as an import names it). Reminders on: such a file holds no reminder setting,
// so the birthdays it has are the ones to see coming.
Contact contactOfValues(ContactFields fields);
// A card's values whole (line breaks as spaces), cleaned as the import cleans them.
Contact contactOfCard(const vcard::Card& card);
// Nothing in any of the sixteen fields.
bool isBlankContact(const Contact& c);
