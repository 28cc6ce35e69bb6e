// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Label sheets as their makers publish them, typed here afresh so that tests measure the
// program's output against the products, not against the program's own catalogue.
#include <QRectF>
#include <QString>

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

// The margins every line keeps inside its label: 4 pt on the left, 1 pt at top and bottom.
inline QRectF withinMargins(const QRectF& label) { return label.adjusted(4, 1, 0, -1); }
// An address block fitted to its label keeps 4 pt on the right too, where printers clip.
inline QRectF withinBlockMargins(const QRectF& label) { return label.adjusted(4, 1, -4, -1); }
