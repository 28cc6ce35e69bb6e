// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label rectangles of the sheets the program prints on, drawn faintly in the print
// preview (never on paper) so the user sees where the text will land.
#include "core/Platform.h"
#include "printing/LabelSheet.h"

#include <QRectF>
#include <set>
#include <vector>

// For each page of a recorded job, the labels (indexes into sheet.labels()) in which some
// text starts but runs past the label's right or bottom edge.
class RecordingSurface;
std::vector<std::set<int>> overrunLabels(const RecordingSurface& job, const LabelSheet& sheet);

// Draws the outlines on portrait pages; landscape pages are left alone. The labels named for
// a page are drawn in red: text runs past them.
Platform::PageDecorator sheetOutlineDecorator(const LabelSheet& sheet, std::vector<std::set<int>> overrun = {});
