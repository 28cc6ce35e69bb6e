#include "printing/SheetOutlines.h"

#include "printing/PrintSurface.h"

#include <QPainter>

std::vector<QRectF> labelRectangles(Sheet sheet) {
  const SheetGeometry& g = sheet == Sheet::Avery5160 ? kAvery5160 : kAvery5167;
  std::vector<QRectF> out;
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.columns; ++c)
      out.emplace_back((g.leftIn + c * g.pitchXIn) * 72, (g.topIn + r * g.pitchYIn) * 72, g.widthIn * 72,
                       g.heightIn * 72);
  return out;
}

Platform::PageDecorator sheetOutlineDecorator(Sheet sheet) {
  return [sheet](QPainter& painter, double unitsPerPt, int orientation) {
    if (orientation != paper::Portrait) return;
    painter.save();
    QPen pen(QColor(150, 180, 220));
    pen.setWidthF(0.5 * unitsPerPt);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& r : labelRectangles(sheet))
      painter.drawRoundedRect(QRectF(r.x() * unitsPerPt, r.y() * unitsPerPt, r.width() * unitsPerPt,
                                     r.height() * unitsPerPt),
                              6 * unitsPerPt, 6 * unitsPerPt);
    painter.restore();
  };
}
