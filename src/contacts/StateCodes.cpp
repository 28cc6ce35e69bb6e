// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/StateCodes.h"

// The whole name is compared case-insensitively with each entry in table order; nothing is
// trimmed, so "Ohio " with a trailing blank gives empty.
QString stateCodeForName(QStringView name) {
  for (const StateCode& s : kStateCodes)
    if (name.compare(QLatin1String(s.name.data(), qsizetype(s.name.size())), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(s.code.data(), qsizetype(s.code.size()));
  return {};
}

bool isStateCode(QStringView code) {
  // Anything not exactly two characters long is refused before the table is scanned.
  if (code.size() != 2) return false;
  for (const StateCode& s : kStateCodes)
    if (code.compare(QLatin1String(s.code.data(), 2), Qt::CaseInsensitive) == 0) return true;
  return false;
}
