// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/LookUps.h"

#include "core/Platform.h"

namespace capture {

// Scans kLookUpSettings for the row of `which`. A blank or whitespace-only setting gives the key's
// fallback, and a look-up with no row gives an empty string.
QString lookUpAddress(LookUp which, const Settings& settings) {
  for (const LookUpSetting& s : kLookUpSettings) {
    if (s.which != which) continue;
    const QString address = settings.get(s.address).trimmed();
    return address.isEmpty() ? s.address.fallbackValue() : address;
  }
  return {};
}

void openLookUp(LookUp which, Platform& platform) {
  const Settings settings;
  platform.shellOpen(lookUpAddress(which, settings));
}

}  // namespace capture
