// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/EnvelopeBlock.h"

#include "printing/BlockFit.h"
#include "printing/EnvelopeSizes.h"
#include "printing/FontMetrics.h"
#include "printing/LabelSheet.h"
#include "printing/PrintSurface.h"

#include <algorithm>

namespace {

// The grid's Courier New entry, used both for the fitting width and for the column the block
// starts on, so both agree on the advance.
const char* const kCourier = "Courier New";
// The letters' ascent and descent reach a little beyond the line's own height.
constexpr double kLetterMarginPt = 2;

}  // namespace

void printEnvelopeBlock(PrintSurface& s, const QStringList& lines, const QRectF& room, double points,
                        double raisePt) {
  const FontMetrics& m = fontMetrics(kCourier);
  const QRectF area = room.adjusted(0, kLetterMarginPt, 0, -kLetterMarginPt);
  // The width is the area less one column at `points`, because rounding the start up to a grid
  // column can push the text up to one column right of the area's left edge.
  const FittedBlock block = fitBlock(lines, area.width() - m.advanceEm * points, area.height(), points);
  s.setFontName(kCourier);
  s.setFontSize(block.points);
  s.setCurrentX(0);
  // The top is raised by raisePt, but a value above the page's top is clamped to 0 before it
  // becomes twips.
  s.setCurrentY(twipsForLineTop(std::max(0.0, area.top() - raisePt)));
  // Subtracting the text margin cancels the one firstColumnInside adds, so the block starts on the
  // first grid column at or right of the area's own left edge, at the fitted size's advance.
  const int column = firstColumnInside(area.left() - kTextMarginLeftPt, m.advanceEm * block.points);
  for (const QString& text : block.lines) s.printLine({PrintItem::tab(column), PrintItem::str(text)});
}

void printReturnAddress(PrintSurface& s, const QStringList& lines, int size, double envelopeTopPt) {
  // An empty return address prints nothing and leaves the font, boldness and cursor untouched.
  if (lines.isEmpty()) return;
  s.setBold(false);
  printEnvelopeBlock(s, lines, envelopeReturnArea(size).translated(0, envelopeTopPt), kEnvelopeReturnPoints);
}
