// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of a label never runs onto the label beside it: a line too long for its label is set
// smaller until it fits, down to 6 points, and only a line still too long at 6 points is cut
// at the label's edge. A line that fits is left exactly as it is.
#include <QString>

struct FittedLine {
  QString text;
  double points;  // the size it prints in
};

inline constexpr double kSmallestLabelPoints = 6;

// The line as printed in "Courier New" of `points` from `xPt`, on a label whose right edge
// is at `labelRightPt` (both from the paper's left edge).
FittedLine fitToLabel(const QString& line, double xPt, double labelRightPt, double points);
