// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SourceContacts.h"

#include "core/Text.h"
#include "exchange/ImportCleaning.h"
#include "exchange/VCardReader.h"

#include <algorithm>

Contact contactOfValues(ContactFields f) {
  Contact c;
  for (QString& value : f) value = text::trim(value);
  f[Birthdate] = shownBirthdate(f[Birthdate]);
  if (f[FName].isEmpty() && f[LName].isEmpty() && f[Email].contains(u'@')) f[LName] = f[Email].section(u'@', 0, 0);
  c.fields = std::move(f);
  c.reminderOn = true;
  return c;
}

Contact contactOfCard(const vcard::Card& card) {
  ContactFields f;
  for (int i = 0; i < kContactFieldCount; ++i) f[i] = importing::flatText(card.fields[i]);
  // Cleaning runs before contactOfValues, so the trimming and the name taken from the e-mail see
  // the cleaned values.
  importing::clean(f, importing::kByNameCleaning, 0);
  Contact c = contactOfValues(std::move(f));
  c.namePrefix = card.namePrefix;
  c.nameSuffix = card.nameSuffix;
  c.organisation = card.organisation;
  return c;
}

bool isBlankContact(const Contact& c) {
  // Only the fields are checked, so a contact with just a prefix, suffix or organisation still
  // counts as blank.
  return std::all_of(c.fields.begin(), c.fields.end(), [](const QString& v) { return v.isEmpty(); });
}
