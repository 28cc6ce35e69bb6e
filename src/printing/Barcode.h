// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code 128 symbols, encoded by libzint (start, check and stop symbols included), as bars
// in module units; and where a symbol goes in the space a barcode print run occupies.
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

struct LabelSheet;
struct PrintedLine;
struct PrintedRun;

namespace barcode {

struct Bar {
  int start = 0;  // modules from the symbol's left edge
  int width = 0;  // modules
};

struct Code128 {
  std::vector<Bar> bars;
  int modules = 0;  // symbol width without quiet zones; 0 when nothing could be encoded
  QString error;    // why not, when modules is 0
  bool ok() const { return modules > 0; }
  // "1" for a dark module, "0" for a light one, left to right.
  QString pattern() const;
};

Code128 encodeCode128(const QString& text);

// A scanner needs ten light modules on either side of the bars.
inline constexpr int kQuietZoneModules = 10;
// 7.5 mil is the narrowest module common scanners still read; 15 mil is wide enough for any.
inline constexpr double kMinModulePt = 0.0075 * 72;
inline constexpr double kMaxModulePt = 0.015 * 72;

// The symbol of a run printed in the barcode font. On a portrait page of the label sheet's
// paper the run's Tab column names its label and the symbol goes where sheetSymbol() says
// (centred when the line was centred: spaces between Tab and text). Elsewhere (or without a
// sheet) the run's space reaches from
// its Tab column to the page's right margin, filled from the left or centred. Bars span the
// line's height but for a thin margin, so they never touch the plain text line beneath.
struct Placement {
  QRectF bars;            // points from the paper's top-left corner
  double modulePt = 0;
  bool scannable = false; // the space allowed at least kMinModulePt (else kMinModulePt is used)
};
Placement placeSymbol(const Code128& symbol, const PrintedRun& run, double lineTopPt, double lineHeightPt,
                      QSizeF pageSizePt, const LabelSheet* sheet);

// A symbol on a label of a sheet (labelColumn from 0). Every label of a sheet gets the same
// module width, since the labels are alike: the widest up to 15 mil with which the symbol and
// its quiet zones fit the label less a small margin at each side. The symbol stands at the
// label's left margin, or mid-label when centred, then moves by at most half a character so
// that its plain text, printed beneath in 10 pt Courier New from textColumn, is centred
// exactly under it.
struct SheetSymbol {
  double modulePt = 0;
  double barsLeftPt = 0;   // from the paper's left edge
  double barsWidthPt = 0;
  int textColumn = 1;      // print column of the plain text
  bool scannable = false;  // the label allowed at least kMinModulePt
};
SheetSymbol sheetSymbol(const Code128& symbol, const LabelSheet& sheet, int labelColumn, bool centred,
                        qsizetype textLength);

// The symbol as a picture (black bars, white quiet zones), for the main window.
QImage symbolImage(const Code128& symbol, int modulePx, int heightPx);

}  // namespace barcode
