// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/LabelLineFit.h"

#include "core/Text.h"
#include "printing/FontMetrics.h"

#include <algorithm>
#include <cmath>

FittedLine fitToLabel(const QString& line, double xPt, double labelRightPt, double points) {
  const double advanceEm = fontMetrics("Courier New").advanceEm;
  const double room = labelRightPt - xPt;
  // Trailing blanks print nothing, so they never make a line too long.
  const QString visible = text::rtrim(line);
  const double emWidth = double(visible.size()) * advanceEm;
  if (emWidth * points <= room + 1e-9) return {line, points};
  // The largest half-point size that fits.
  const double size = std::floor(room / emWidth * 2 + 1e-9) / 2;
  if (size >= kSmallestLabelPoints) return {visible, size};
  const auto fits = qsizetype(std::max(0.0, std::floor(room / (advanceEm * kSmallestLabelPoints) + 1e-9)));
  return {visible.left(fits), kSmallestLabelPoints};
}
