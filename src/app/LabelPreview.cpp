// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LabelPreview.h"

#include "printing/FontMetrics.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace {

// Room around the label, and the largest scale worth drawing (a label three times its size).
constexpr int kMarginPx = 8;
// Applied as a multiple of the screen's natural size: at 96 dpi, 3 × 1.333 = 4 pixels per point at
// most.
constexpr double kLargestScale = 3;

}  // namespace

LabelPreview::LabelPreview(QWidget* parent) : QWidget(parent) {
  setObjectName("lblLMPreview");
  setAccessibleName(QCoreApplication::translate("Accessible", "Label preview"));
  // Expanding, with zero size hints, so the preview takes only room that other widgets leave over.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LabelPreview::setContent(const LabelSheet* sheet, const std::array<QString, 5>& lines, int lineCount, double points,
                        bool centred) {
  sheet_ = sheet;
  lines_ = lines;
  // Kept within 0 to 5, the size of `lines_`, e.g. a count of 7 draws 5 lines.
  lineCount_ = std::clamp(lineCount, 0, 5);
  points_ = points;
  centred_ = centred;
  // Schedules a repaint; nothing is drawn here.
  update();
}

void LabelPreview::paintEvent(QPaintEvent*) {
  // No sheet, or a sheet without width or height: the widget stays blank.
  if (!sheet_ || sheet_->widthPt <= 0 || sheet_->heightPt <= 0) return;
  const QRectF room = QRectF(rect()).adjusted(kMarginPx, kMarginPx, -kMarginPx, -kMarginPx);
  // Pixels per point: the label as large as the room allows, within reason.
  const double natural = logicalDpiX() / 72.0;
  // The smallest of the three fits the label in both directions, e.g. room 300×100 px for a 200×72
  // pt label: min(1.5, 1.389, 4) = 1.389.
  const double scale = std::min({room.width() / sheet_->widthPt, room.height() / sheet_->heightPt, kLargestScale * natural});
  // Too small to read: the room is not spare.
  if (scale < natural / 2) return;
  QRectF label(0, 0, sheet_->widthPt * scale, sheet_->heightPt * scale);
  label.moveCenter(room.center());

  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(palette().color(QPalette::Mid));
  p.setBrush(Qt::white);
  p.drawRoundedRect(label, sheet_->radiusPt * scale, sheet_->radiusPt * scale);

  QFont font(QString::fromLatin1(::fontMetrics("Courier New").family));
  // Font size in pixels, at least 1, so a tiny scale still gives a valid font.
  font.setPixelSize(std::max(1, int(points_ * scale)));
  p.setFont(font);
  p.setPen(Qt::black);
  const double lineHeight = ::fontMetrics("Courier New").lineHeightEm * points_ * scale;
  // The text is inset by the same left margin on both sides, scaled like the label.
  const QRectF text = label.adjusted(kTextMarginLeftPt * scale, 0, -kTextMarginLeftPt * scale, 0);
  // Starts half the block's height above the label's middle, e.g. 3 lines of 20 px start 30 px
  // above it, so the lines sit centred vertically.
  double y = label.center().y() - lineHeight * lineCount_ / 2;
  // Lines drawn with TextDontClip still cannot spill past the label's edge.
  p.setClipRect(label);
  for (int i = 0; i < lineCount_; ++i, y += lineHeight)
    p.drawText(QRectF(text.left(), y, text.width(), lineHeight),
               (centred_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextDontClip, lines_[i]);
}
