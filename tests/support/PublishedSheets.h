// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Label sheets as their makers publish them, typed here afresh so that tests measure the
// program's output against the products, not against the program's own catalogue.
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "support/PdfWords.h"

struct PublishedSheet {
  const char* name;
  double paperWidth, paperHeight;  // points
  double unit;                     // points per published unit
  double width, height;
  int columns, rows;
  double left, top, pitchX, pitchY;

  int count() const { return columns * rows; }
  QRectF label(int index) const {
    const int c = index % columns, r = index / columns;
    return {(left + c * pitchX) * unit, (top + r * pitchY) * unit, width * unit, height * unit};
  }
};

inline constexpr double kPublishedIn = 72, kPublishedMm = 72 / 25.4;

inline constexpr PublishedSheet kPublished5160{"5160", 612, 792, kPublishedIn, 2.625, 1, 3, 10, 3.0 / 16, 0.5, 2.75, 1};
inline constexpr PublishedSheet kPublished5163{"5163", 612, 792, kPublishedIn, 4, 2, 2, 5, 5.0 / 32, 0.5, 4.1875, 2};
inline constexpr PublishedSheet kPublished5167{"5167", 612, 792, kPublishedIn, 1.75, 0.5, 4, 20, 9.0 / 32, 0.5, 2.0625, 0.5};
inline constexpr PublishedSheet kPublishedL7160{"L7160", 595.3, 841.9, kPublishedMm, 63.5, 38.1, 3, 7, 7.25, 15.15, 66, 38.1};
inline constexpr PublishedSheet kPublishedL7651{"L7651", 595.3, 841.9, kPublishedMm, 38.1, 21.2, 5, 13, 4.75, 10.7, 40.6, 21.2};
inline constexpr PublishedSheet kPublishedL7163{"L7163", 595.3, 841.9, kPublishedMm, 99.1, 38.1, 2, 7, 4.65, 15.15, 101.6, 38.1};

// Every built-in product, so that a sheet added to the catalogue without its row here fails.
inline constexpr PublishedSheet kPublishedSheets[] = {
    kPublished5160,
    {"8160", 612, 792, kPublishedIn, 2.625, 1, 3, 10, 3.0 / 16, 0.5, 2.75, 1},
    {"5161", 612, 792, kPublishedIn, 4, 1, 2, 10, 5.0 / 32, 0.5, 4.1875, 1},
    {"5162", 612, 792, kPublishedIn, 4, 4.0 / 3, 2, 7, 5.0 / 32, 5.0 / 6, 4.1875, 4.0 / 3},
    kPublished5163,
    {"5164", 612, 792, kPublishedIn, 4, 10.0 / 3, 2, 3, 5.0 / 32, 0.5, 4.1875, 10.0 / 3},
    kPublished5167,
    {"5195", 612, 792, kPublishedIn, 1.75, 2.0 / 3, 4, 15, 0.3, 0.5, 2.05, 2.0 / 3},
    {"L7159", 595.3, 841.9, kPublishedMm, 63.5, 33.9, 3, 8, 7.25, 12.9, 66, 33.9},
    kPublishedL7160,
    {"J8160", 595.3, 841.9, kPublishedMm, 63.5, 38.1, 3, 7, 7.25, 15.15, 66, 38.1},
    {"L7161", 595.3, 841.9, kPublishedMm, 63.5, 46.6, 3, 6, 7.25, 8.7, 66, 46.6},
    {"L7162", 595.3, 841.9, kPublishedMm, 99.1, 33.9, 2, 8, 4.65, 12.9, 101.6, 33.9},
    kPublishedL7163,
    kPublishedL7651,
};

// The margins every line keeps inside its label: 4 pt on the left, 1 pt at top and bottom.
inline QRectF withinMargins(const QRectF& label) { return label.adjusted(4, 1, 0, -1); }
// An address block fitted to its label keeps 4 pt on the right too, where printers clip.
inline QRectF withinBlockMargins(const QRectF& label) { return label.adjusted(4, 1, -4, -1); }

// The words of a PDF by the label whose rectangle, less `within`'s margins, holds them: label i
// of page p at p * count + i. Words no label holds go to `outside`, with where they are.
struct WordsOnLabels {
  std::vector<QStringList> labels;
  QStringList outside;
};
inline WordsOnLabels wordsOnLabels(const PdfContent& pdf, const PublishedSheet& sheet,
                                   QRectF (*within)(const QRectF&) = withinBlockMargins) {
  WordsOnLabels out;
  out.labels.resize(pdf.pages.size() * size_t(sheet.count()));
  for (const PdfWord& w : pdf.words) {
    const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
    int placed = -1;
    for (int i = 0; i < sheet.count(); ++i)
      if (within(sheet.label(i)).contains(box)) placed = i;
    if (placed < 0)
      out.outside << QString("page %1: \"%2\" at %3,%4-%5,%6").arg(w.page + 1).arg(w.text).arg(w.xMin).arg(w.yMin).arg(w.xMax).arg(w.yMax);
    else
      out.labels[size_t(w.page * sheet.count() + placed)] << w.text;
  }
  return out;
}
