// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/Contact.h"

#include "core/Text.h"

QString shownBirthdate(const QString& stored) {
  if (text::val(stored) <= 1) return {};
  return text::mid(stored, 5, 2) + "/" + text::mid(stored, 7, 2) + "/" + text::left(stored, 4);
}

QString storedBirthdate(const QString& entered) {
  if (entered.isEmpty()) return {};
  return text::mid(entered, 7, 4) + text::left(entered, 2) + text::mid(entered, 4, 2);
}
