// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sheet of return-address labels (80 on the 80-up sheet), every label carrying the same
// three lines.
#include "printing/LabelSheet.h"
#include "printing/PrintSurface.h"

#include <array>

namespace returnaddress {

inline constexpr double kFontSize = 8;

// One copy: the sheet as one document, ended. Each line starts inside its label and keeps its
// text; a line too long for the label is set smaller (then cut) rather than run onto the next.
void printSheet(PrintSurface& surface, const std::array<QString, 3>& lines, const LabelSheet& sheet);

// The size the three lines print in on the sheet's labels.
double sheetPoints(const LabelSheet& sheet);

// Characters of a line that print at full size on every label of the sheet.
int lineCapacity(const LabelSheet& sheet);

}  // namespace returnaddress
