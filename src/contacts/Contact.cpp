// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/Contact.h"

#include "core/Text.h"

#include <QDate>

namespace {

// "0000MMDD" naming a day of some year (29 February too): a birthday whose year is not known.
bool yearUnknown(const QString& stored) {
  if (stored.size() != 8 || !stored.startsWith(QLatin1String("0000"))) return false;
  return QDate::fromString("2000" + stored.mid(4), "yyyyMMdd").isValid();
}

}  // namespace

QString shownBirthdate(const QString& stored) {
  if (yearUnknown(stored)) return text::mid(stored, 5, 2) + "/" + text::mid(stored, 7, 2);
  if (text::val(stored) <= 1) return {};
  return text::mid(stored, 5, 2) + "/" + text::mid(stored, 7, 2) + "/" + text::left(stored, 4);
}

QString storedBirthdate(const QString& entered) {
  if (entered.isEmpty()) return {};
  if (entered.size() == 5 && entered[2] == u'/') return "0000" + text::left(entered, 2) + text::mid(entered, 4, 2);
  return text::mid(entered, 7, 4) + text::left(entered, 2) + text::mid(entered, 4, 2);
}
