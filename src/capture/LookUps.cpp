// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/LookUps.h"

#include "core/Platform.h"

#include <QSettings>

namespace capture {

QString lookUpAddress(LookUp which, const QSettings& settings) {
  for (const LookUpSetting& s : kLookUpSettings) {
    if (s.which != which) continue;
    const QString address = settings.value(QLatin1String(s.key)).toString().trimmed();
    return address.isEmpty() ? QString::fromLatin1(s.defaultAddress) : address;
  }
  return {};
}

void openLookUp(LookUp which, Platform& platform) {
  const QSettings settings("Zentrova", "Zentrova");
  platform.shellOpen(lookUpAddress(which, settings));
}

}  // namespace capture
