// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/FontMetrics.h"

// Names match in any case; a name that matches no entry gets the first one, Courier New, so every
// caller receives metrics.
const FontMetrics& fontMetrics(const QString& name) {
  for (const auto& m : kFontMetrics)
    if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) return m;
  return kFontMetrics[0];
}

bool isBarcodeFont(const QString& name) { return name.compare(kBarcodeFontName, Qt::CaseInsensitive) == 0; }
