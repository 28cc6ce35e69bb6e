// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print surface every job prints through: lines of Tab/Spc/text items in character
// columns of the current font, with the classic printer's font, page and document calls.
#include <QPainterPath>
#include <QString>
#include <vector>

struct LabelSheet;

struct PrintItem {
  enum class Kind { Tab, Spc, Text };
  Kind kind;
  int n = 0;
  QString text;
  double points = 0;  // a text set in a size of its own on the line; 0: the current size
  static PrintItem tab(int column) { return {Kind::Tab, column, {}}; }
  static PrintItem spc(int count) { return {Kind::Spc, count, {}}; }
  static PrintItem str(const QString& t) { return {Kind::Text, 0, t}; }
  // A text smaller than the rest of its line, on the same baseline (a long line fitted into
  // its label). It takes up as many columns of the current size as its width needs.
  static PrintItem str(const QString& t, double points) { return {Kind::Text, 0, t, points}; }
};
using PrintLine = std::vector<PrintItem>;

// Paper sizes and orientations as the classic printer numbers them.
namespace paper {
inline constexpr int Letter = 1, A4 = 9, Envelope10 = 20;
// Beyond the classic numbers: envelope size n of the size list (printing/EnvelopeSizes.h) is
// EnvelopeSizeBase + n.
inline constexpr int EnvelopeSizeBase = 300;
inline constexpr int Portrait = 1, Landscape = 2;
}  // namespace paper

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;
  virtual void setFontName(const QString& name) = 0;
  virtual void setFontSize(double points) = 0;
  virtual void setBold(bool bold) = 0;
  virtual void setOrientation(int orientation) = 0;  // paper::Portrait / paper::Landscape
  virtual void setPaperSize(int size) = 0;           // a paper:: number
  // The label sheet the job prints on (null: none), so barcodes find their labels.
  virtual void setLabelSheet(const LabelSheet* /*sheet*/) {}
  virtual QString deviceName() const = 0;
  // The printer's make and model as the print system reports it; "" when not known.
  virtual QString printerModel() const { return {}; }
  virtual void setCurrentX(int twips) = 0;
  virtual void setCurrentY(int twips) = 0;
  virtual void printLine(const PrintLine& items) = 0;
  // A thin line figure (outlines, ruler marks) on the current page, in points from the
  // paper's top-left corner; only the alignment sheet draws any.
  virtual void drawFigure(const QPainterPath& pathPt) = 0;
  void blankLine() { printLine({}); }
  virtual void newPage() = 0;
  virtual void endDoc() = 0;
  virtual void killDoc() = 0;
  // The job has printed all it will (runPrintJob calls this): output held back until now, a
  // PDF file, is completed and put in place. Throws AppError when that fails.
  virtual void endJob() {}
};
