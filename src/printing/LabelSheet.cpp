// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/LabelSheet.h"

#include "printing/EnvelopeSizes.h"
#include "printing/FontMetrics.h"
#include "printing/PrintSurface.h"

#include <algorithm>
#include <cmath>

QSizeF paperSizePt(int paperSize) {
  switch (paperSize) {
    // Sizes are width by height in points, portrait; envelope paper numbers read their size from
    // kEnvelopeSizes, and any other number is Letter (612 × 792).
    case paper::Envelope10: return {297, 684};
    case paper::A4: return {210 / 25.4 * 72, 297 / 25.4 * 72};
    default: break;
  }
  const int envelope = paperSize - paper::EnvelopeSizeBase;
  if (envelope >= 1 && envelope <= kEnvelopeSizeCount)
    return {kEnvelopeSizes[envelope - 1].shortIn * 72, kEnvelopeSizes[envelope - 1].longIn * 72};
  return {612, 792};
}

QSizeF LabelSheet::paperSizePt() const { return ::paperSizePt(paperSize); }

QString LabelSheet::paperName() const { return paperSize == paper::A4 ? "A4" : "Letter"; }

QRectF LabelSheet::label(int index) const {
  // Labels are numbered row by row: with 3 columns, index 4 is row 1, column 1. A sheet with 0
  // columns is treated as having one, so nothing divides by zero.
  const int c = index % std::max(1, columns);
  const int r = index / std::max(1, columns);
  return {leftPt + c * pitchXPt, topPt + r * pitchYPt, widthPt, heightPt};
}

std::vector<QRectF> LabelSheet::labels() const {
  std::vector<QRectF> out;
  for (int i = 0; i < count(); ++i) out.push_back(label(i));
  return out;
}

int firstColumnInside(double labelLeftPt, double advancePt) {
  // The first grid column that starts at or right of the label's left edge plus its text margin; a
  // label whose text starts left of the grid gets column 1. The 1e-9 keeps an exact fit from being
  // rounded up a column.
  return 1 + std::max(0, static_cast<int>(std::ceil((labelLeftPt + kTextMarginLeftPt - kPageOriginXPt) / advancePt - 1e-9)));
}

GridPlacement gridPlacement(const LabelSheet& sheet, int index, double advancePt, double lineHeightPt,
                            double blockHeightPt, int leadLines) {
  const QRectF label = sheet.label(index);
  GridPlacement p;
  p.column = firstColumnInside(label.left(), advancePt);
  const double columnX = kPageOriginXPt + (p.column - 1) * advancePt;
  // The number of columns, rounded, from the block's start to the label's centre, for text centred
  // on the label.
  p.centreColumns = static_cast<int>(std::lround((label.center().x() - columnX) / advancePt));
  // The block sits mid-label, on the nearest line of the grid; then it is nudged a line at a
  // time until it keeps its margins (when the label is high enough for that at all).
  auto topOf = [&](int blank) { return kPageOriginYPt + (leadLines + blank) * lineHeightPt; };
  const double wanted = label.top() + (label.height() - blockHeightPt) / 2;
  // The blank lines before the block: the grid line nearest the centred top, less the lead lines
  // already printed, never negative.
  int blank = std::max(0, static_cast<int>(std::lround((wanted - kPageOriginYPt) / lineHeightPt)) - leadLines);
  while (topOf(blank) < label.top() + kTextMarginTopPt - 1e-6) ++blank;
  while (blank > 0 && topOf(blank) + blockHeightPt > label.bottom() - kTextMarginTopPt + 1e-6 &&
         topOf(blank - 1) >= label.top() + kTextMarginTopPt - 1e-6)
    --blank;
  p.blankLines = blank;
  return p;
}

double pointsForLines(const LabelSheet& sheet, int lines, double emHeight, double points) {
  // The size shrinks in half-point steps until `lines` lines fit the label less its top and bottom
  // margins, and stops at 4 points even when they still do not fit.
  const double room = sheet.heightPt - 2 * kTextMarginTopPt;
  double size = points;
  while (size > 4 && textBlockHeightPt(lines, emHeight * size, size) > room + 1e-9) size -= 0.5;
  return size;
}

// The page origin is taken off because setCurrentY adds it back; points become twips (× 20),
// rounded to the nearest.
int twipsForLineTop(double yPt) { return static_cast<int>(std::lround((yPt - kPageOriginYPt) * 20)); }
