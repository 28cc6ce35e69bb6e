// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/ReturnAddressJob.h"

#include "printing/FontMetrics.h"
#include "printing/LabelLineFit.h"

#include <algorithm>

namespace returnaddress {

void printSheet(PrintSurface& surface, const std::array<QString, 3>& lines, const LabelSheet& sheet) {
  const QString courier = "Courier New";
  const FontMetrics& m = fontMetrics(courier);
  const double points = pointsForLines(sheet, int(lines.size()), m.lineHeightEm, kFontSize);
  surface.setFontName(courier);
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
