#include "printing/Barcode.h"

#include "printing/FontMetrics.h"
#include "printing/GridSurface.h"
#include "printing/SheetOutlines.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <zint.h>

namespace barcode {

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
  if (rc >= ZINT_ERROR || !symbol->vector || symbol->width <= 0) {
    result.error = QString::fromLatin1(symbol->errtxt);
    return result;
  }
  // The vector output scales modules by a fixed factor; bring the bars back to modules.
  const double unit = symbol->vector->width / symbol->width;
  for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
    result.bars.push_back({static_cast<int>(std::lround(r->x / unit)), static_cast<int>(std::lround(r->width / unit))});
  std::sort(result.bars.begin(), result.bars.end(), [](const Bar& a, const Bar& b) { return a.start < b.start; });
  result.modules = symbol->width;
  return result;
}

namespace {

// The right edge of the space a run starting at x may fill.
double spaceRightPt(double xPt, QSizeF pageSizePt) {
  const bool letterPortrait = std::abs(pageSizePt.width() - 612) < 1 && std::abs(pageSizePt.height() - 792) < 1;
  if (letterPortrait) {
    const SheetGeometry& g = kAvery5160;
    for (int c = 0; c < g.columns; ++c) {
      const double right = (g.leftIn + c * g.pitchXIn + g.widthIn) * 72;
      if (xPt < right) return right;
    }
  }
  return pageSizePt.width() - kPageOriginXPt;
}

}  // namespace

Placement placeSymbol(const Code128& symbol, const PrintedRun& run, double lineTopPt, double lineHeightPt,
                      QSizeF pageSizePt) {
  Placement p;
  const double left = run.tabXPt;
  const double space = spaceRightPt(run.xPt, pageSizePt) - left;
  const int total = symbol.modules + 2 * kQuietZoneModules;
  const double fitting = total > 0 ? space / total : 0;
  p.scannable = fitting >= kMinModulePt - 1e-9;
  p.modulePt = p.scannable ? std::min(kMaxModulePt, fitting) : kMinModulePt;
  const double width = symbol.modules * p.modulePt;
  const bool centred = run.xPt > run.tabXPt + 1e-6;
  double x = left + kQuietZoneModules * p.modulePt;
  if (centred && p.scannable) x = left + (space - width) / 2;
  const double margin = 0.06 * lineHeightPt;
  p.bars = QRectF(x, lineTopPt + margin, width, lineHeightPt - 2 * margin);
  return p;
}

QImage symbolImage(const Code128& symbol, int modulePx, int heightPx) {
  const int module = std::max(1, modulePx);
  QImage image((symbol.modules + 2 * kQuietZoneModules) * module, std::max(1, heightPx), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const Bar& bar : symbol.bars)
    painter.fillRect((kQuietZoneModules + bar.start) * module, 0, bar.width * module, image.height(), Qt::black);
  return image;
}

}  // namespace barcode
