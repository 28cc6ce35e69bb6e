// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/Barcode.h"

#include "printing/FontMetrics.h"
#include "printing/GridSurface.h"
#include "printing/LabelSheet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <zint.h>

namespace barcode {

// Bars are clipped to the symbol width: modules 5 with a bar {start 1, width 2} gives "01100".
QString Code128::pattern() const {
  QString out(modules, u'0');
  for (const Bar& bar : bars)
    for (int i = bar.start; i < bar.start + bar.width && i < modules; ++i) out[i] = u'1';
  return out;
}

Code128 encodeCode128(const QString& text) {
  Code128 result;
  if (text.isEmpty()) {
    result.error = "nothing to encode";
    return result;
  }
  // The unique_ptr hands the symbol to ZBarcode_Delete on every return below.
  const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
  if (!symbol) {
    result.error = "out of memory";
    return result;
  }
  symbol->symbology = BARCODE_CODE128;
  symbol->input_mode = UNICODE_MODE;  // UTF-8 in; Code 128 carries ISO 8859-1
  symbol->show_hrt = 0;
  const QByteArray utf8 = text.toUtf8();
  const int rc = ZBarcode_Encode_and_Buffer_Vector(
      symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), static_cast<int>(utf8.size()), 0);
  // Return codes under ZINT_ERROR are warnings and still yield a symbol; on failure the error text
  // is zint's own.
  if (rc >= ZINT_ERROR || !symbol->vector || symbol->width <= 0) {
    result.error = QString::fromLatin1(symbol->errtxt);
    return result;
  }
  // The vector output scales modules by a fixed factor; bring the bars back to modules.
  const double unit = symbol->vector->width / symbol->width;
  for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
    result.bars.push_back({static_cast<int>(std::lround(r->x / unit)), static_cast<int>(std::lround(r->width / unit))});
  // Sorted by start, so the bars run left to right whatever order zint's list has.
  std::sort(result.bars.begin(), result.bars.end(), [](const Bar& a, const Bar& b) { return a.start < b.start; });
  result.modules = symbol->width;
  return result;
}

namespace {

// Kept clear at each side of a label, so a symbol never touches the label's edge.
constexpr double kLabelMarginPt = 4.5;

bool isSheetPage(QSizeF pageSizePt, const LabelSheet& sheet) {
  const QSizeF paper = sheet.paperSizePt();
  // Within a point each way, so small rounding differences in the page size still match.
  return std::abs(pageSizePt.width() - paper.width()) < 1 && std::abs(pageSizePt.height() - paper.height()) < 1;
}

// The label column (from 0) whose label holds x, or -1.
int labelColumnAt(const LabelSheet& sheet, double xPt) {
  // Only label(0) to label(columns - 1) are looked at; an x on a label's left edge belongs to it,
  // on its right edge it does not.
  for (int c = 0; c < sheet.columns; ++c) {
    const QRectF label = sheet.label(c);
    if (xPt >= label.left() - 1e-6 && xPt < label.right()) return c;
  }
  return -1;
}

double fittingModule(double spacePt, const Code128& symbol) {
  // For example, 100 modules plus 2 × 10 quiet modules is 120; 120 pt of space gives 1 pt per
  // module.
  const int total = symbol.modules + 2 * kQuietZoneModules;
  return total > 0 ? spacePt / total : 0;
}

}  // namespace

SheetSymbol sheetSymbol(const Code128& symbol, const LabelSheet& sheet, int labelColumn, bool centred,
                        qsizetype textLength) {
  SheetSymbol out;
  // An out-of-range column is clamped to the nearest label.
  const QRectF label = sheet.label(std::clamp(labelColumn, 0, sheet.columns - 1));
  const double fitting = fittingModule(label.width() - 2 * kLabelMarginPt, symbol);
  out.scannable = fitting >= kMinModulePt - 1e-9;
  // Below kMinModulePt (0.54 pt) the symbol is drawn at that width anyway, wider than the space,
  // and marked not scannable; above kMaxModulePt (1.08 pt) it is capped.
  out.modulePt = out.scannable ? std::min(kMaxModulePt, fitting) : kMinModulePt;
  out.barsWidthPt = symbol.modules * out.modulePt;
  const double quiet = kQuietZoneModules * out.modulePt;
  const double wanted = centred ? label.center().x() : label.left() + kLabelMarginPt + quiet + out.barsWidthPt / 2;
  // The plain text goes to the column whose centre is nearest; the symbol follows it there.
  const double advance = fontMetrics("Courier New").advanceEm * 10;
  const double textHalf = advance * static_cast<double>(textLength) / 2;
  // Rounded to the nearest column, at least 1; the bars then move so their centre lies on the
  // text's centre.
  out.textColumn = std::max(1, 1 + static_cast<int>(std::lround((wanted - textHalf - kPageOriginXPt) / advance)));
  const double textCentre = kPageOriginXPt + (out.textColumn - 1) * advance + textHalf;
  out.barsLeftPt = textCentre - out.barsWidthPt / 2;
  return out;
}

Placement placeSymbol(const Code128& symbol, const PrintedRun& run, double lineTopPt, double lineHeightPt,
                      QSizeF pageSizePt, const LabelSheet* sheet) {
  Placement p;
  // Text further right than its Tab means spaces stand between them, which marks a centred line.
  const bool centred = run.xPt > run.tabXPt + 1e-6;
  // 6% of the line height stays clear above and below the bars.
  const double margin = 0.06 * lineHeightPt;
  const int column = sheet && isSheetPage(pageSizePt, *sheet) ? labelColumnAt(*sheet, run.tabXPt) : -1;
  if (column >= 0) {
    const SheetSymbol s = sheetSymbol(symbol, *sheet, column, centred, run.text.size());
    p.modulePt = s.modulePt;
    p.scannable = s.scannable;
    p.bars = QRectF(s.barsLeftPt, lineTopPt + margin, s.barsWidthPt, lineHeightPt - 2 * margin);
    return p;
  }
  const double left = run.tabXPt;
  const double space = pageSizePt.width() - kPageOriginXPt - left;
  const double fitting = fittingModule(space, symbol);
  p.scannable = fitting >= kMinModulePt - 1e-9;
  p.modulePt = p.scannable ? std::min(kMaxModulePt, fitting) : kMinModulePt;
  const double width = symbol.modules * p.modulePt;
  double x = left + kQuietZoneModules * p.modulePt;
  // A symbol too wide for its space is not centred; it starts one quiet zone in from the Tab.
  if (centred && p.scannable) x = left + (space - width) / 2;
  p.bars = QRectF(x, lineTopPt + margin, width, lineHeightPt - 2 * margin);
  return p;
}

QImage symbolImage(const Code128& symbol, int modulePx, int heightPx) {
  // Module and height are at least one pixel; the quiet zones stay white on both sides.
  const int module = std::max(1, modulePx);
  QImage image((symbol.modules + 2 * kQuietZoneModules) * module, std::max(1, heightPx), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const Bar& bar : symbol.bars)
    painter.fillRect((kQuietZoneModules + bar.start) * module, 0, bar.width * module, image.height(), Qt::black);
  return image;
}

}  // namespace barcode
