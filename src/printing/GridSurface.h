// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout shared by every back end: turns Tab/Spc/text items into physical lines at
// columns and points, breaks pages, and tracks documents. Back ends only draw.
#include "printing/PrintSurface.h"

#include <QSizeF>

struct FontMetrics;

struct PrintedRun {
  int column = 1;     // 1-based character column where the text starts
  double xPt = 0;     // from the paper's left edge
  QString text;
  // Where the run's space begins: its Tab column (or the end of the previous run), so a
  // run placed by Tab and Spc still knows the column it was tabbed to.
  double tabXPt = 0;
  double fontSize = 0;  // a size of its own (PrintItem::str with points); 0: the line's
};

struct PrintedLine {
  int lineOnPage = 1;  // 1-based, counted from the top of the page (or the last CurrentY move)
  double yPt = 0;      // top of the line, from the paper's top edge
  QString fontName;
  double fontSize = 10;
  bool bold = false;
  std::vector<PrintedRun> runs;  // empty: a blank line
};

class GridSurface : public PrintSurface {
 public:
  GridSurface();
  void setFontName(const QString& name) override;
  void setFontSize(double points) override { fontSize_ = points; }
  void setBold(bool bold) override { bold_ = bold; }
  void setOrientation(int orientation) override { orientation_ = orientation; }
  void setPaperSize(int size) override { paperSize_ = size; }
  void setLabelSheet(const LabelSheet* sheet) override { labelSheet_ = sheet; }
  const LabelSheet* labelSheet() const { return labelSheet_; }
  void setCurrentX(int twips) override;
  void setCurrentY(int twips) override;
  void printLine(const PrintLine& items) override;
  void drawFigure(const QPainterPath& pathPt) override;
  void newPage() override;
  void endDoc() override;
  void killDoc() override;

  QString fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }
  bool bold() const { return bold_; }
  int orientation() const { return orientation_; }
  int paperSize() const { return paperSize_; }

  double advancePt() const;
  double lineHeightPt() const;
  // Paper size in points for the current paper size and orientation.
  QSizeF pageSizePt() const { return pageSizePt(paperSize_, orientation_); }
  static QSizeF pageSizePt(int paperSize, int orientation);

 protected:
  // Back-end hooks, called in order: beginDocument, startPage, drawLine..., startPage...,
  // then finishDocument or abortDocument.
  virtual void beginDocument() = 0;
  virtual void startPage(bool firstOfDocument) = 0;
  virtual void drawLine(const PrintedLine& line) = 0;
  virtual void strokeFigure(const QPainterPath& pathPt) = 0;
  virtual void finishDocument() = 0;
  virtual void abortDocument() = 0;

  bool documentOpen() const { return documentOpen_; }

 private:
  void ensurePage();
  void resetDocument();
  void emitLine(std::vector<PrintedRun>& runs);

  QString fontName_ = "Courier New";
  const FontMetrics* metrics_;  // of fontName_, looked up once per change of font
  double fontSize_ = 10;
  bool bold_ = false;
  int orientation_ = 1;
  int paperSize_ = 1;
  const LabelSheet* labelSheet_ = nullptr;  // the catalogue's records live as long as the program

  bool documentOpen_ = false;
  bool pageOpen_ = false;
  bool pendingNewPage_ = false;
  double yPt_ = 0;
  double pendingYPt_ = -1;
  int column_ = 1;
  int lineOnPage_ = 0;
};
