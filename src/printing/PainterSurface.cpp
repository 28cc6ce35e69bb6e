// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PainterSurface.h"

#include "core/AppError.h"
#include "printing/Barcode.h"
#include "printing/FontMetrics.h"
#include "printing/LabelSheet.h"
#include "printing/PrinterAlignment.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

PainterSurface::PainterSurface(QPrinter& printer, Output output)
    : printer_(printer), output_(output) {
  printer_.setFullPage(true);
}

PainterSurface::~PainterSurface() { finish(); }

QString PainterSurface::deviceName() const {
  if (!deviceName_.isEmpty()) return deviceName_;
  if (printer_.outputFormat() == QPrinter::PdfFormat) return "PDF file";
  return printer_.printerName();
}

void PainterSurface::finish() {
  if (painter_.isActive()) painter_.end();
}

void PainterSurface::applyPageLayout() {
  const int size = paperSize();
  if (size > paper::EnvelopeSizeBase) {
    printer_.setPageSize(QPageSize(paperSizePt(size), QPageSize::Point, {}, QPageSize::ExactMatch));
  } else {
    const QPageSize::PageSizeId id = size == paper::Envelope10 ? QPageSize::Envelope10
                                     : size == paper::A4       ? QPageSize::A4
                                                               : QPageSize::Letter;
    printer_.setPageSize(QPageSize(id));
  }
  printer_.setPageOrientation(orientation() == paper::Landscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
  printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

void PainterSurface::decorate() {
  if (decorator_) decorator_(painter_, printer_.resolution() / 72.0, orientation(), pagesStarted_ - 1);
}

void PainterSurface::beginDocument() {
  if (output_ == Output::SingleFile && painter_.isActive()) return;  // page comes in startPage
  // A queue that is stopped (disabled, out of paper, jammed) would only hold the job: say so
  // now instead of reporting a print that never comes out.
  if (printer_.outputFormat() == QPrinter::NativeFormat && QPrinterInfo(printer_).state() == QPrinter::Error)
    throw AppError{Err::PrinterError};
  applyPageLayout();
  if (!painter_.begin(&printer_)) throw AppError{Err::PrinterError};
  unitsPerPt_ = printer_.resolution() / 72.0;
  onPainter_ = -1;
  // The one place a printer's alignment comes in: every job to a system printer passes here,
  // while a PDF file and the preview keep the page as the job laid it out.
  const bool printer = output_ == Output::JobPerDocument && printer_.outputFormat() == QPrinter::NativeFormat;
  alignment_ = printer ? alignmentTransform(savedAlignment(printer_.printerName()), printer_.resolution() / kMmPerInch)
                       : QTransform();
}

void PainterSurface::startPage(bool firstOfDocument) {
  const bool continuing = output_ == Output::SingleFile && anyPage_ && firstOfDocument;
  if (!firstOfDocument || continuing) {
    if (continuing) applyPageLayout();
    if (!printer_.newPage()) throw AppError{Err::PrinterError};
  }
  anyPage_ = true;
  ++pagesStarted_;
  onPainter_ = -1;
  painter_.setTransform(alignment_);
  decorate();
}

int PainterSurface::resolveFont(const QString& name, double points, bool bold) {
  const int count = int(resolved_.size());
  for (int i = 0; i < count; ++i)
    if (resolved_[i].points == points && resolved_[i].bold == bold && resolved_[i].name == name) return i;
  QFont font(QString::fromLatin1(fontMetrics(name).family));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  if (count == 4) {
    resolved_.erase(resolved_.begin());
    onPainter_ = -1;
  }
  resolved_.push_back({name, points, bold, isBarcodeFont(name), font, QFontMetricsF(font, &printer_).ascent()});
  return int(resolved_.size()) - 1;
}

double PainterSurface::useFont(int i) {
  if (onPainter_ != i) {
    painter_.setFont(resolved_[size_t(i)].font);
    painter_.setPen(Qt::black);
    onPainter_ = i;
  }
  return resolved_[size_t(i)].ascent;
}

void PainterSurface::drawLine(const PrintedLine& line) {
  if (line.runs.empty()) return;
  const int font = resolveFont(line.fontName, line.fontSize, line.bold);
  if (resolved_[size_t(font)].barcode) return drawBarcodes(line);
  const double f = unitsPerPt_;
  const double baseline = line.yPt * f + useFont(font);
  for (const PrintedRun& run : line.runs) {
    // A run of its own size shares the line's baseline, then the line's font comes back.
    if (run.fontSize > 0) useFont(resolveFont(line.fontName, run.fontSize, line.bold));
    painter_.drawText(QPointF(run.xPt * f, baseline), run.text);
    if (run.fontSize > 0) useFont(resolveFont(line.fontName, line.fontSize, line.bold));
  }
}

void PainterSurface::strokeFigure(const QPainterPath& pathPt) {
  painter_.save();
  painter_.scale(unitsPerPt_, unitsPerPt_);
  painter_.setPen(QPen(Qt::black, 0.5));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(pathPt);
  painter_.restore();
}

void PainterSurface::drawBarcodes(const PrintedLine& line) {
  // No barcode font is installed anywhere we run, and typed text in one would not be an
  // encoded symbol anyway: each run becomes a real Code 128 symbol in the run's space.
  const double f = printer_.resolution() / 72.0;
  const QSizeF page = printer_.pageLayout().fullRect(QPageLayout::Point).size();
  const double height = fontMetrics(line.fontName).lineHeightEm * line.fontSize;
  for (const PrintedRun& run : line.runs) {
    const barcode::Code128 symbol = barcode::encodeCode128(run.text);
    if (!symbol.ok()) throw AppError{Err::InvalidCall};
    const barcode::Placement p = barcode::placeSymbol(symbol, run, line.yPt, height, page, labelSheet());
    for (const barcode::Bar& bar : symbol.bars)
      painter_.fillRect(QRectF((p.bars.x() + bar.start * p.modulePt) * f, p.bars.y() * f, bar.width * p.modulePt * f,
                               p.bars.height() * f),
                        Qt::black);
  }
}

void PainterSurface::finishDocument() {
  if (output_ == Output::JobPerDocument) painter_.end();
}

void PainterSurface::abortDocument() {
  if (output_ == Output::JobPerDocument) {
    printer_.abort();
    if (painter_.isActive()) painter_.end();
  }
}
