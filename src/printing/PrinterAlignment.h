// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer's alignment: how far its pages are moved and stretched so that what it prints
// lands where the job put it. Kept per printer name; applied to every page a job sends to
// that printer, never to a PDF file or the preview (PainterSurface decides).
#include <QString>
#include <QTransform>

inline constexpr double kMostOffsetMm = 10, kOffsetStepMm = 0.1;
inline constexpr double kMostScalePct = 2, kScaleStepPct = 0.01;
inline constexpr double kMmPerInch = 25.4;

struct PrinterAlignment {
  double offsetXMm = 0, offsetYMm = 0;  // right and down on the page as the job lays it out
  double scaleXPct = 0, scaleYPct = 0;  // stretch across and down, from the page's top-left corner
  bool operator==(const PrinterAlignment&) const = default;
};

// Within the limits and on the steps above; a value that is not a number counts as 0.
PrinterAlignment limitedAlignment(const PrinterAlignment& a);

PrinterAlignment savedAlignment(const QString& printer);
void saveAlignment(const QString& printer, const PrinterAlignment& a);

// Page coordinates (device units, `unitsPerMm` of them to the millimetre) to where the printer
// must draw them.
QTransform alignmentTransform(const PrinterAlignment& a, double unitsPerMm);

// "1.5 mm right, 0.3 mm up" or "none"; with scale corrections when there are any.
QString alignmentText(const PrinterAlignment& a);
