// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/ReturnAddress.h"

#include "core/Settings.h"

// Lines are trimmed and blank ones dropped before the cap counts, so "a\n\n b \nc" gives "a", "b",
// "c".
QStringList returnAddressOf(const Settings& settings) {
  QStringList lines;
  for (const QString& line : settings.get(setting::kReturnAddress).split(u'\n')) {
    const QString text = line.trimmed();
    if (!text.isEmpty() && lines.size() < kReturnAddressLines) lines << text;
  }
  return lines;
}

QStringList savedReturnAddress() { return returnAddressOf(Settings()); }

void saveReturnAddress(Settings& settings, const QStringList& lines) {
  // Only the first four lines are kept, stored untrimmed and blanks included; the reader drops
  // those.
  settings.set(setting::kReturnAddress, lines.mid(0, kReturnAddressLines).join(u'\n'));
}
