// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/SheetOutlines.h"

#include "printing/Barcode.h"
#include "printing/FontMetrics.h"
#include "printing/PrintSurface.h"
#include "printing/RecordingSurface.h"

#include <QPainter>

// One set is made per recorded page, across all documents in order. Landscape pages still get an
// empty set, so indexes match pages in sheetOutlineDecorator.
std::vector<std::set<int>> overrunLabels(const RecordingSurface& job, const LabelSheet& sheet) {
  const std::vector<QRectF> labels = sheet.labels();
  std::vector<std::set<int>> out;
  for (const RecordedDocument& doc : job.documents())
    for (const RecordedPage& page : doc.pages) {
      std::set<int>& overrun = out.emplace_back();
      if (doc.orientation != paper::Portrait) continue;
      for (const PrintedLine& line : page.lines) {
        const FontMetrics& m = fontMetrics(line.fontName);
        // The line's height is its font's line height in ems times the line's size. The run's
        // starting point is taken at the vertical middle of that height to decide which label it
        // belongs to.
        const double height = m.lineHeightEm * line.fontSize;
        for (const PrintedRun& run : line.runs) {
          const QPointF start(run.xPt, line.yPt + height / 2);
          const double size = run.fontSize > 0 ? run.fontSize : line.fontSize;
          // The right edge is estimated from a fixed advance per character, using the run's own
          // size when it has one. For example, 10 characters at 10 pt with a 0.6 em advance end 60
          // pt past xPt.
          double right = run.xPt + run.text.size() * m.advanceEm * size;
          // A barcode run is printed as a symbol of its own width, not as letters of a font.
          if (isBarcodeFont(line.fontName)) {
            const barcode::Code128 symbol = barcode::encodeCode128(run.text);
            // If the text cannot be encoded as Code 128, the letter-width estimate above is kept.
            if (symbol.ok())
              right = barcode::placeSymbol(symbol, run, line.yPt, height, sheet.paperSizePt(), &sheet).bars.right();
          }
          // A run counts only for the label holding its start point. That label is marked when the
          // run's right edge passes the label's right or the line's bottom passes the label's
          // bottom.
          for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i].contains(start) && (right > labels[i].right() || line.yPt + height > labels[i].bottom()))
              overrun.insert(static_cast<int>(i));
        }
      }
    }
  return out;
}

Platform::PageDecorator sheetOutlineDecorator(const LabelSheet& sheet, std::vector<std::set<int>> overrun) {
  // The sheet and the overrun sets are captured by value, so the decorator stays usable after the
  // caller's copies are gone.
  return [sheet = sheet, overrun](QPainter& painter, double unitsPerPt, int orientation, int page) {
    if (orientation != paper::Portrait) return;
    // The job repeats its pages for each copy; the first copy's pages say it for all.
    const std::set<int> none;
    // page is reduced modulo the recorded page count. For example, with 2 recorded pages, preview
    // page 4 uses set 0. With no sets, every outline is drawn in the normal colour.
    const std::set<int>& red = overrun.empty() ? none : overrun[page % overrun.size()];
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const std::vector<QRectF> labels = sheet.labels();
    for (size_t i = 0; i < labels.size(); ++i) {
      const bool runsPast = red.count(static_cast<int>(i)) > 0;
      QPen pen(runsPast ? QColor(220, 30, 30) : QColor(150, 180, 220));
      // Pen widths and rectangles are given in points and scaled by unitsPerPt into the painter's
      // device units.
      pen.setWidthF((runsPast ? 1.5 : 0.5) * unitsPerPt);
      painter.setPen(pen);
      const QRectF& r = labels[i];
      painter.drawRoundedRect(QRectF(r.x() * unitsPerPt, r.y() * unitsPerPt, r.width() * unitsPerPt,
                                     r.height() * unitsPerPt),
                              sheet.radiusPt * unitsPerPt, sheet.radiusPt * unitsPerPt);
    }
    // The painter's pen and brush are restored, so the page drawing that follows is not outlined
    // or filled by these settings.
    painter.restore();
  };
}
