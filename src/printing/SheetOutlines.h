#pragma once
// The label rectangles of the sheets the program prints on, drawn faintly in the print
// preview (never on paper) so the user sees where the text will land.
#include "core/Platform.h"

#include <QRectF>
#include <set>
#include <vector>

enum class Sheet { Avery5160, Avery5167 };

struct SheetGeometry {
  int columns, rows;
  double leftIn, topIn;        // first label's corner, from the paper edge
  double widthIn, heightIn;    // label size
  double pitchXIn, pitchYIn;   // distance from one label to the next
};

inline constexpr SheetGeometry kAvery5160{3, 10, 3.0 / 16, 0.5, 2.625, 1.0, 2.75, 1.0};
inline constexpr SheetGeometry kAvery5167{4, 20, 9.0 / 32, 0.5, 1.75, 0.5, 2.0625, 0.5};

// Label rectangles in points, left to right then top to bottom, on a portrait letter page.
std::vector<QRectF> labelRectangles(Sheet sheet);

// For each page of a recorded job, the labels (indexes into labelRectangles) in which some
// text starts but runs past the label's right or bottom edge.
class RecordingSurface;
std::vector<std::set<int>> overrunLabels(const RecordingSurface& job, Sheet sheet);

// Draws the outlines on portrait pages; landscape pages are left alone. The labels named for
// a page are drawn in red: text runs past them.
Platform::PageDecorator sheetOutlineDecorator(Sheet sheet, std::vector<std::set<int>> overrun = {});
