// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character grid of each font the jobs name: the face that draws it on this platform,
// its column advance and its line height, both as fractions of the point size.
//
// Courier New prints with Liberation Mono (same advance: 0.6 em). The line height of
// 1.08 em and the page origin below were derived from the two label sheets the program
// prints on, so that the fixed rows of the label position table land inside their labels:
//  - 30-up (labels 1 in high from 1/2 in): the table's rows step 7,6,7 lines, i.e. 20 lines
//    per 3 in, so a 10 pt line must be 10.8 pt (= 1.08 x 10);
//  - 80-up (labels 1/2 in high from 1/2 in): rows of four 8 pt lines (4 x 8.64 = 34.56 pt
//    against a 36 pt pitch) with one extra line after rows 8 and 13 stay within the labels
//    for a top origin between 1.4 and 3.9 pt; we take 2.5 pt.
//  - Horizontally, 30-up columns 2/35/68 and 80-up columns 3/35/66/97 both fit for a left
//    origin between 10.7 and 17.2 pt; we take 14 pt.
// Other sheets (and the 80-up sheet, which now places each row from its own label's top) derive
// their columns and rows on this grid from their LabelSheet records.
//
// "Code 128" exists on no machine we run on; its lines carry drawn symbols (Barcode.h), and
// its grid only has to put the barcode columns and rows of the label table on their labels:
//  - Advance: the centred barcode column 24 must lie right of label 2's edge (211.5 pt):
//    14 + 23 a >= 211.5, so a >= 8.59 pt; the widest start, column 52, still leaves a symbol
//    130 pt of its label at a = 8.9 pt (0.318 em), about 17 characters at 7.5 mil.
//  - Line height: the barcode of table row r is line T + 2 (the pass's blank line, T blank
//    lines, the empty Line #1), and its 10 pt text line follows. Bars (6% inset) must start
//    below the label's top and the text box (1.133 em) end above its bottom, on all ten
//    rows: 27.2 <= h <= 27.69 pt (rows 10 and 7 bind). We take 27.5 pt (0.982 em), leaving
//    at least 3.6 pt either way.
// The origin is measured from the paper edge: the surface draws in full-page coordinates.
#include <QString>

struct FontMetrics {
  const char* name;       // the name the jobs select
  const char* family;     // the face installed here
  double advanceEm;       // width of one character column
  double lineHeightEm;    // distance from one print line to the next
};

inline constexpr double kPageOriginXPt = 14.0;
inline constexpr double kPageOriginYPt = 2.5;

inline constexpr FontMetrics kFontMetrics[] = {
    {"Courier New", "Liberation Mono", 0.6, 1.08},
    {"MS Sans Serif", "Liberation Sans", 0.5, 1.15},
    // Grid only: runs in this font are drawn as symbols (see above).
    {"Code 128", "Liberation Mono", 8.9 / 28.0, 27.5 / 28.0},
};

// Where a character column (from 1) of a font's grid begins, from the paper's left edge.
inline double columnXPt(int column, double advancePt) { return kPageOriginXPt + (column - 1) * advancePt; }

// Unknown names fall back to the first entry.
const FontMetrics& fontMetrics(const QString& name);

// The font the barcode lines are printed in; its runs are drawn as symbols, not as text.
inline const QString kBarcodeFontName = QStringLiteral("Code 128");
bool isBarcodeFont(const QString& name);
