// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the print surface's lines with QPainter on a QPrinter: a system printer, a PDF
// file or the print preview. Coordinates are full-page, from the paper's edges, so the
// printer's own margins never shift the layout.
#include "printing/GridSurface.h"

#include <QFont>
#include <QPainter>
#include <QTransform>
#include <functional>
#include <vector>

class QPrinter;

class PainterSurface : public GridSurface {
 public:
  enum class Output {
    JobPerDocument,  // a system printer: every document is a print job of its own
    SingleFile,      // a PDF file or the preview: documents follow each other, each on a new page
  };
  // Called at the start of every page, before any text; the preview draws label outlines.
  using PageDecorator = std::function<void(QPainter&, double deviceUnitsPerPt, int orientation, int page)>;

  PainterSurface(QPrinter& printer, Output output);
  ~PainterSurface() override;
  QString deviceName() const override;
  void setDeviceName(const QString& name) { deviceName_ = name; }
  // Chosen once the print dialog has said where the output goes.
  void setOutput(Output output) { output_ = output; }
  void setPageDecorator(PageDecorator d) { decorator_ = std::move(d); }
  // Ends the output (the PDF file is written); also done by the destructor.
  void finish();

 protected:
  void beginDocument() override;
  void startPage(bool firstOfDocument) override;
  void drawLine(const PrintedLine& line) override;
  void strokeFigure(const QPainterPath& pathPt) override;
  void finishDocument() override;
  void abortDocument() override;

 private:
  void applyPageLayout();
  void drawBarcodes(const PrintedLine& line);
  void decorate();
  // The fonts of the lines (and of runs with a size of their own) are resolved once, when
  // first used, and kept: most documents use one or two fonts for thousands of lines.
  // resolveFont returns the font's place in resolved_; useFont puts it on the painter (when
  // not there already) and returns its ascent in device units.
  int resolveFont(const QString& name, double points, bool bold);
  double useFont(int resolved);

  QPrinter& printer_;
  Output output_;
  QPainter painter_;
  QString deviceName_;
  PageDecorator decorator_;
  bool anyPage_ = false;  // SingleFile: a page exists already, so a new document needs a new page
  int pagesStarted_ = 0;
  struct ResolvedFont {
    QString name;
    double points = 0;
    bool bold = false;
    bool barcode = false;  // its runs are drawn as symbols
    QFont font;
    double ascent = 0;  // device units
  };
  // The last few fonts used (a label line set smaller switches back and forth).
  std::vector<ResolvedFont> resolved_;
  int onPainter_ = -1;  // index into resolved_; -1 after begin() and at each page
  double unitsPerPt_ = 1;
  QTransform alignment_;  // the printer's saved alignment; identity for files and the preview
};
