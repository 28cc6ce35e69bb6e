// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sheet of return-address labels (80 on the 80-up sheet), every label carrying the same
// three lines.
#include "printing/BlockFit.h"
#include "printing/LabelSheet.h"
#include "printing/PrintSurface.h"
#include "printing/ShortenedLabels.h"

#include <array>

namespace returnaddress {

inline constexpr double kFontSize = 8;

// The three lines as every label of the sheet prints them: exactly as typed where they fit,
// else fitted to the label (printing/BlockFit.h).
FittedBlock sheetBlock(const std::array<QString, 3>& lines, const LabelSheet& sheet);

// Every label of the sheet, when the lines were shortened to fit it; none otherwise.
std::vector<ShortenedLabel> shortenedLabels(const std::array<QString, 3>& lines, const LabelSheet& sheet);

// One copy: the sheet as one document, ended, each label's block placed from its own label.
void printSheet(PrintSurface& surface, const std::array<QString, 3>& lines, const LabelSheet& sheet);

// The size the three lines print in on the sheet's labels.
double sheetPoints(const LabelSheet& sheet);

// Characters of a line that print at full size on every label of the sheet.
int lineCapacity(const LabelSheet& sheet);

}  // namespace returnaddress
