#pragma once
// A line of a 30-up label never runs onto the label beside it: a line too long for its label
// is set smaller until it fits, down to 6 points, and only a line still too long at 6 points
// is cut at the label's edge. A line that fits is left exactly as it is.
#include <QString>

struct FittedLine {
  QString text;
  double points;  // the size it prints in
};

inline constexpr double kSmallestLabelPoints = 6;

// The line as printed in "Courier New" from `column` of the grid of a `points` size font.
FittedLine fitToLabel(const QString& line, int column, double points);
