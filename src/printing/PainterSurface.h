#pragma once
// Draws the print surface's lines with QPainter on a QPrinter: a system printer, a PDF
// file or the print preview. Coordinates are full-page, from the paper's edges, so the
// printer's own margins never shift the layout.
#include "printing/GridSurface.h"

#include <QPainter>
#include <functional>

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
  void finishDocument() override;
  void abortDocument() override;

 private:
  void applyPageLayout();
  void drawBarcodes(const PrintedLine& line);
  void decorate();

  QPrinter& printer_;
  Output output_;
  QPainter painter_;
  QString deviceName_;
  PageDecorator decorator_;
  bool anyPage_ = false;
  int pagesStarted_ = 0;  // SingleFile: a page exists already, so a new document needs a new page
};
