// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/AlignmentSheet.h"

#include "printing/FontMetrics.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"
#include "printing/PrinterAlignment.h"

#include <QPainterPath>
#include <cmath>

namespace {

// Points per millimetre, at 72 points to the inch; every millimetre distance below becomes points
// through it.
constexpr double kPtPerMm = 72 / kMmPerInch;
constexpr double kArmMm = 15;       // each arm of a cross
constexpr double kCaptionPoints = 8;
const QString kCourier = "Courier New";

// A cross with a millimetre ruler on its arms (a longer mark every 5 mm).
QPainterPath cross(const QPointF& c) {
  QPainterPath path;
  const double arm = kArmMm * kPtPerMm;
  path.moveTo(c.x() - arm, c.y());
  path.lineTo(c.x() + arm, c.y());
  path.moveTo(c.x(), c.y() - arm);
  path.lineTo(c.x(), c.y() + arm);
  for (int mm = -int(kArmMm); mm <= int(kArmMm); ++mm) {
    if (mm == 0) continue;
    const double at = mm * kPtPerMm, mark = (mm % 5 == 0 ? 1.5 : 0.75) * kPtPerMm;
    path.moveTo(c.x() + at, c.y() - mark);
    path.lineTo(c.x() + at, c.y() + mark);
    path.moveTo(c.x() - mark, c.y() + at);
    path.lineTo(c.x() + mark, c.y() + at);
  }
  return path;
}

QString distance(double pt) {
  // For example, 72 pt gives "25.4 mm (1.00 in)".
  return QString("%1 mm (%2 in)").arg(pt / kPtPerMm, 0, 'f', 1).arg(pt / 72, 0, 'f', 2);
}

double advance() { return fontMetrics(kCourier).advanceEm * kCaptionPoints; }

// A line of text whose left edge is at x (or just right of it) and whose top is at y.
void textAt(PrintSurface& s, double x, double y, const QString& text) {
  s.setCurrentY(twipsForLineTop(y));
  // Tab columns count from 1, and the text starts at the first column at or right of x: x 2.5
  // advances past the page origin gives ceil 3, so column 4.
  const int column = 1 + int(std::ceil((x - kPageOriginXPt) / advance()));
  s.printLine({PrintItem::tab(column), PrintItem::str(text)});
}

// Words of `text` in lines of at most `width` characters.
QStringList wrapped(const QString& text, int width) {
  QStringList lines{""};
  for (const QString& word : text.split(' ')) {
    if (!lines.back().isEmpty() && lines.back().size() + 1 + word.size() > width) lines << "";
    lines.back() += (lines.back().isEmpty() ? "" : " ") + word;
  }
  return lines;
}

void drawSheet(PrintSurface& s, const LabelSheet& sheet, const QString& heading) {
  s.setFontName(kCourier);
  s.setFontSize(kCaptionPoints);
  s.setPaperSize(sheet.paperSize);
  s.setOrientation(paper::Portrait);
  const QSizeF paper = sheet.paperSizePt();
  const double line = fontMetrics(kCourier).lineHeightEm * kCaptionPoints;
  textAt(s, 72 + kArmMm * kPtPerMm, 36, "Alignment sheet: " + heading);
  for (const QRectF& label : sheet.labels()) {
    QPainterPath outline;
    outline.addRoundedRect(label, sheet.radiusPt, sheet.radiusPt);
    s.drawFigure(outline);
  }
  for (const QPointF& c : alignmentCrosses(sheet)) {
    s.drawFigure(cross(c));
    // Past the end of its horizontal arm, towards the middle of the page.
    const bool right = c.x() > paper.width() / 2 + 1;
    const QString from = "from left " + distance(c.x());
    const QString down = "from top  " + distance(c.y());
    const double arm = kArmMm * kPtPerMm + 3;
    const double x = right ? c.x() - arm - advance() * (from.size() + 1) : c.x() + arm;
    textAt(s, x, c.y() + 2, from);
    textAt(s, x, c.y() + 2 + line, down);
  }
  const QStringList help = wrapped(kAlignmentSheetHelp, 90);
  for (qsizetype i = 0; i < help.size(); ++i)
    textAt(s, 72, paper.height() / 2 + 4 * kArmMm * kPtPerMm / 3 + i * line, help[i]);
}

}  // namespace

std::vector<QPointF> alignmentCrosses(const LabelSheet& sheet) {
  const QSizeF p = sheet.paperSizePt();
  return {{72, 72}, {p.width() - 72, 72}, {p.width() / 2, p.height() / 2}, {72, p.height() - 72},
          {p.width() - 72, p.height() - 72}};
}

JobResult printAlignmentSheet(Platform& platform, PrintDevice& device, const LabelSheet& sheet, const QString& heading) {
  PrintSurface& surface = device.surface();
  return runPrintJob(platform, surface, [&] {
    surface.setPaperSize(sheet.paperSize);
    surface.setOrientation(paper::Portrait);
    const PrintDialogResult answer = device.showDialog(PrintDialogRequest{.flags = 4, .documentName = "alignment"});
    // Each copy is drawn and ended as a document of its own; zero copies print nothing and still
    // return Printed.
    for (int copy = 1; copy <= answer.copies; ++copy) {
      drawSheet(surface, sheet, heading);
      surface.endDoc();
    }
    return JobResult::Printed;
  });
}
