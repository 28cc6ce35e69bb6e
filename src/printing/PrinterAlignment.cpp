// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrinterAlignment.h"

#include "core/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// A non-finite input becomes 0. Otherwise v is clamped to ±most and rounded to the nearest whole
// step: with most 10 and step 0.1, 12.345 gives 10.0 and 0.26 gives round(2.6)/10 = 0.3.
double limited(double v, double most, double step) {
  if (!std::isfinite(v)) return 0;
  // Rounded to whole steps so that 0.1 mm stays 0.1 mm through the settings store.
  const double perUnit = std::round(1 / step);  // dividing keeps 0.7 the double 0.7 is
  return std::round(std::clamp(v, -most, most) * perUnit) / perUnit;
}

// The sign picks the direction word and the size is shown with one decimal: -0.3 with "down"/"up"
// gives "0.3 mm up", and 0 takes the plus word.
QString moved(double mm, const char* plus, const char* minus) {
  return QString("%1 mm %2").arg(std::abs(mm), 0, 'f', 1).arg(QLatin1String(mm < 0 ? minus : plus));
}

}  // namespace

PrinterAlignment limitedAlignment(const PrinterAlignment& a) {
  return {limited(a.offsetXMm, kMostOffsetMm, kOffsetStepMm), limited(a.offsetYMm, kMostOffsetMm, kOffsetStepMm),
          limited(a.scaleXPct, kMostScalePct, kScaleStepPct), limited(a.scaleYPct, kMostScalePct, kScaleStepPct)};
}

// Each value is read under the printer's name and then limited, so a stored value out of range
// comes back clamped.
PrinterAlignment savedAlignment(const QString& printer) {
  const Settings s;
  return limitedAlignment({s.get(setting::kPrinterOffsetX, printer), s.get(setting::kPrinterOffsetY, printer),
                           s.get(setting::kPrinterScaleX, printer), s.get(setting::kPrinterScaleY, printer)});
}

void saveAlignment(const QString& printer, const PrinterAlignment& given) {
  // What is stored is already limited, so savedAlignment reads back the same alignment.
  const PrinterAlignment a = limitedAlignment(given);
  Settings s;
  s.set(setting::kPrinterOffsetX, a.offsetXMm, printer);
  s.set(setting::kPrinterOffsetY, a.offsetYMm, printer);
  s.set(setting::kPrinterScaleX, a.scaleXPct, printer);
  s.set(setting::kPrinterScaleY, a.scaleYPct, printer);
  s.sync();
}

// The transform only scales and moves, with no shear: x' = (1 + sx/100)·x + dx. At 600 dpi (about
// 23.62 units/mm), scale 1 % and offset 2 mm map x = 1000 to about 1057.24.
QTransform alignmentTransform(const PrinterAlignment& a, double unitsPerMm) {
  return QTransform(1 + a.scaleXPct / 100, 0, 0, 1 + a.scaleYPct / 100, a.offsetXMm * unitsPerMm,
                    a.offsetYMm * unitsPerMm);
}

QString alignmentText(const PrinterAlignment& a) {
  // Only an all-zero alignment reads "none". Otherwise both offsets are named, even a zero one.
  if (a == PrinterAlignment{}) return "none";
  QString text = moved(a.offsetXMm, "right", "left") + ", " + moved(a.offsetYMm, "down", "up");
  if (a.scaleXPct != 0 || a.scaleYPct != 0)
    text += QString(", scaled %1 % across, %2 % down").arg(a.scaleXPct, 0, 'f', 2).arg(a.scaleYPct, 0, 'f', 2);
  return text;
}
