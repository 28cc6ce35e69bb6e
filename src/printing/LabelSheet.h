// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One label product as data: the paper, the label's size, how many across and down, where
// the first label's corner is and how far one label is from the next. Everything that places
// text on labels derives from this record; the products themselves are in SheetCatalogue.
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

// Where text on a label keeps clear of the label's edges, in points.
inline constexpr double kTextMarginLeftPt = 4;
inline constexpr double kTextMarginRightPt = 4;  // printers clip closer to the edge
inline constexpr double kTextMarginTopPt = 1;

// The one exception to a sheet derived from its record: the print columns, by sheet column,
// of the barcodes of the 30-up sheet's label table (left-justified and centred), which users
// know and which derived columns (2, 24, 46) would not match.
struct BarcodeColumns {
  std::vector<int> left, centred;
};

struct LabelSheet {
  QString brand;        // "Avery"
  QString name;         // what the user chooses and types: "5160", "L7160", "Herma 4360"
  QString description;  // "Address labels"
  int paperSize = 1;    // paper::Letter or paper::A4
  double widthPt = 0, heightPt = 0;  // one label
  int columns = 1, rows = 1;
  double leftPt = 0, topPt = 0;      // the first label's corner, from the paper's top-left
  double pitchXPt = 0, pitchYPt = 0; // from one label's corner to the next one's
  double radiusPt = 0;               // for drawing outlines only
  const BarcodeColumns* barcodeColumns = nullptr;  // none: derived like every other place

  int count() const { return columns * rows; }
  QSizeF paperSizePt() const;
  // Label `index` (0-based, left to right then top to bottom).
  QRectF label(int index) const;
  std::vector<QRectF> labels() const;
  // "Letter" or "A4".
  QString paperName() const;
};

// Paper of a classic paper size number, portrait, in points.
QSizeF paperSizePt(int paperSize);

// Where the typed lines of a label go on a character grid of `advancePt` columns and
// `lineHeightPt` lines (the surface's page origin included): the print column of the lines'
// left edge, the blank lines above a block of `blockLines` lines (after `leadLines` lines
// that come before the block at the top of the page), and the columns from the left edge to
// the label's middle, around which centred lines are centred.
struct GridPlacement {
  int column = 1;
  int blankLines = 0;
  int centreColumns = 0;
};
GridPlacement gridPlacement(const LabelSheet& sheet, int index, double advancePt, double lineHeightPt,
                            double blockHeightPt, int leadLines);

// The height lines of text take on paper: the line pitch for all but the last, whose letters
// (ascent and descent, a little more than a line) close the block.
inline constexpr double kLetterHeightEm = 1.15;
inline double textBlockHeightPt(int lines, double lineHeightPt, double points) {
  return (lines - 1) * lineHeightPt + kLetterHeightEm * points;
}

// The largest point size, in half points up to `points` (4 at the least), whose `lines` lines
// (of `emHeight` line height) still fit a label of the sheet with its top and bottom margins.
double pointsForLines(const LabelSheet& sheet, int lines, double emHeight, double points);

// The first grid column (from 1) whose left edge keeps the text margin inside the label.
int firstColumnInside(double labelLeftPt, double advancePt);

// Twips for PrintSurface::setCurrentY that put the top of a line at `yPt` from the paper's top.
int twipsForLineTop(double yPt);
