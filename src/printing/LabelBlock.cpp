// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/LabelBlock.h"

#include "printing/FontMetrics.h"
#include "printing/LabelSheet.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kCourier = QStringLiteral("Courier New");

double advanceAt(double points) { return fontMetrics(kCourier).advanceEm * points; }

QSizeF roomOf(const QRectF& label, double points) {
  // The width loses both side margins and one column at `points`, room for the start being rounded
  // up to a grid column; the height loses the top margin twice, once standing for the bottom.
  return {label.width() - kTextMarginLeftPt - kTextMarginRightPt - advanceAt(points),
          label.height() - 2 * kTextMarginTopPt};
}

}  // namespace

FittedBlock fitBlockToLabel(const QStringList& lines, const QRectF& label, double points, int joinable) {
  const QSizeF room = roomOf(label, points);
  return fitBlock(lines, room.width(), room.height(), points, joinable);
}

qsizetype blockColumns(const QRectF& label, double points) {
  // Negative room on a narrow label gives 0 columns, not a negative count.
  return std::max<qsizetype>(0, qsizetype(std::floor(roomOf(label, points).width() / advanceAt(points) + 1e-9)));
}

void printFittedBlock(PrintSurface& s, const QRectF& label, const FittedBlock& block, double sheetPoints) {
  const FontMetrics& m = fontMetrics(kCourier);
  s.setFontSize(block.points);
  const double advance = advanceAt(block.points);
  const double height = textBlockHeightPt(int(block.lines.size()), m.lineHeightEm * block.points, block.points);
  s.setCurrentX(0);
  // The block's top is the vertically centred position, but never higher than the top margin, so a
  // block taller than the room starts at the margin and runs downward.
  s.setCurrentY(twipsForLineTop(std::max(label.top() + kTextMarginTopPt, label.top() + (label.height() - height) / 2)));
  const int column = firstColumnInside(label.left(), advance);
  for (const QString& text : block.lines) s.printLine({PrintItem::tab(column), PrintItem::str(text)});
  // The size is set back only when it differs, leaving the surface at the sheet's size for its
  // next label.
  if (block.points != sheetPoints) s.setFontSize(sheetPoints);
}
