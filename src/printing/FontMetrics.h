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
    // No barcode font exists here; barcodes are drawn as symbols. The grid keeps the
    // columns and rows of the barcode label table on their labels.
    {"Code 128", "Liberation Mono", 8.9 / 28.0, 28.2 / 28.0},
};

// Unknown names fall back to the first entry.
const FontMetrics& fontMetrics(const QString& name);
