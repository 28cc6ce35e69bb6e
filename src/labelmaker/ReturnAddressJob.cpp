#include "labelmaker/ReturnAddressJob.h"

#include <algorithm>

namespace returnaddress {

void printSheet(PrintSurface& surface, const std::array<QString, 3>& lines) {
  for (int i = 0; i < kTopBlankLines; ++i) surface.blankLine();
  surface.setFontName("Courier New");
  surface.setFontSize(kFontSize);
  surface.setBold(false);
  for (int row = 1; row <= kRows; ++row) {
    for (const QString& text : lines) {
      PrintLine line;
      for (int column : kColumns) {
        line.push_back(PrintItem::tab(column));
        line.push_back(PrintItem::str(text));
      }
      surface.printLine(line);
    }
    if (std::find(std::begin(kExtraBlankAfterRows), std::end(kExtraBlankAfterRows), row) !=
        std::end(kExtraBlankAfterRows))
      surface.blankLine();
    surface.blankLine();
  }
  surface.endDoc();
}

}  // namespace returnaddress
