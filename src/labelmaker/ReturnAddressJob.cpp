// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/ReturnAddressJob.h"

#include "printing/FontMetrics.h"
#include "printing/LabelLineFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace returnaddress {

namespace {

const QString kCourier = "Courier New";

}  // namespace

double sheetPoints(const LabelSheet& sheet) {
  return pointsForLines(sheet, 3, fontMetrics(kCourier).lineHeightEm, kFontSize);
}

int lineCapacity(const LabelSheet& sheet) {
  const double advance = fontMetrics(kCourier).advanceEm * sheetPoints(sheet);
  int capacity = std::numeric_limits<int>::max();
  for (int c = 0; c < sheet.columns; ++c) {
    const QRectF label = sheet.label(c);
    const double room = label.right() - columnXPt(firstColumnInside(label.left(), advance), advance);
    capacity = std::min(capacity, int(std::floor(room / advance + 1e-6)));
  }
  return std::max(0, capacity);
}

void printSheet(PrintSurface& surface, const std::array<QString, 3>& lines, const LabelSheet& sheet) {
  const FontMetrics& m = fontMetrics(kCourier);
  const double points = sheetPoints(sheet);
  surface.setFontName(kCourier);
  surface.setFontSize(points);
  surface.setBold(false);
  surface.setPaperSize(sheet.paperSize);
  const double advance = m.advanceEm * points;
  const double block = textBlockHeightPt(int(lines.size()), m.lineHeightEm * points, points);
  // Every row is placed from its own label's top, so rows never drift off their labels.
  for (int row = 0; row < sheet.rows; ++row) {
    const QRectF first = sheet.label(row * sheet.columns);
    surface.setCurrentX(0);
    surface.setCurrentY(twipsForLineTop(std::max(first.top() + kTextMarginTopPt, first.top() + (first.height() - block) / 2)));
    for (const QString& text : lines) {
      PrintLine line;
      for (int c = 0; c < sheet.columns; ++c) {
        const QRectF label = sheet.label(row * sheet.columns + c);
        const int column = firstColumnInside(label.left(), advance);
        const FittedLine fitted = fitToLabel(text, columnXPt(column, advance), label.right(), points);
        line.push_back(PrintItem::tab(column));
        line.push_back(fitted.points == points ? PrintItem::str(fitted.text)
                                               : PrintItem::str(fitted.text, fitted.points));
      }
      surface.printLine(line);
    }
  }
  surface.endDoc();
}

}  // namespace returnaddress
