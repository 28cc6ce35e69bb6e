#pragma once
// A sheet of 80 return-address labels (four across, twenty down on the 80-up sheet), every
// label carrying the same three lines.
#include "printing/PrintSurface.h"

#include <array>

namespace returnaddress {

// Print columns of the four labels of a row.
inline constexpr int kColumns[4] = {3, 35, 66, 97};
inline constexpr int kRows = 20;
inline constexpr int kTopBlankLines = 5;
inline constexpr double kFontSize = 8;
// Rows after which one more blank line keeps the rows on their labels further down.
inline constexpr int kExtraBlankAfterRows[2] = {8, 13};

// One copy: the sheet as one document, ended. Lines are printed exactly as given.
void printSheet(PrintSurface& surface, const std::array<QString, 3>& lines);

}  // namespace returnaddress
