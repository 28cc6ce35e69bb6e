#include "list/LabelLineFit.h"

#include "core/Text.h"
#include "printing/FontMetrics.h"
#include "printing/SheetOutlines.h"

#include <algorithm>
#include <cmath>

namespace {

// The right edge, in points, of the 30-up label under x (a point of the same row).
double labelRightPt(double x) {
  const SheetGeometry& g = kAvery5160;
  const int index = std::clamp(int(std::floor((x / 72 - g.leftIn) / g.pitchXIn)), 0, g.columns - 1);
  return (g.leftIn + index * g.pitchXIn + g.widthIn) * 72;
}

}  // namespace

FittedLine fitToLabel(const QString& line, int column, double points) {
  const double advanceEm = fontMetrics("Courier New").advanceEm;
  const double x = columnXPt(column, advanceEm * points);
  const double room = labelRightPt(x) - x;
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
