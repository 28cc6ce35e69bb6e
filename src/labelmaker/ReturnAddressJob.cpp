// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/ReturnAddressJob.h"

#include "core/Text.h"
#include "printing/FontMetrics.h"
#include "printing/LabelBlock.h"

namespace returnaddress {

double sheetPoints(const LabelSheet& sheet) {
  return pointsForLines(sheet, 3, fontMetrics("Courier New").lineHeightEm, kFontSize);
}

// Every label of a sheet has the same size, so the first one's room is every label's.
int lineCapacity(const LabelSheet& sheet) { return int(blockColumns(sheet.label(0), sheetPoints(sheet))); }

FittedBlock sheetBlock(const std::array<QString, 3>& lines, const LabelSheet& sheet) {
  const double points = sheetPoints(sheet);
  bool asTyped = true;
  // Blanks are text on these labels: lines that fit are printed as typed, not trimmed.
  for (const QString& line : lines) asTyped = asTyped && text::rtrim(line).size() <= lineCapacity(sheet);
  if (asTyped) return {QStringList(lines.begin(), lines.end()), points, {}};
  return fitBlockToLabel(QStringList(lines.begin(), lines.end()), sheet.label(0), points);
}

std::vector<ShortenedLabel> shortenedLabels(const std::array<QString, 3>& lines, const LabelSheet& sheet) {
  const FittedBlock block = sheetBlock(lines, sheet);
  std::vector<ShortenedLabel> out;
  if (!block.shortened.isEmpty())
    for (int position = 1; position <= sheet.count(); ++position) out.push_back({position, block.shortened});
  return out;
}

void printSheet(PrintSurface& surface, const std::array<QString, 3>& lines, const LabelSheet& sheet) {
  const double points = sheetPoints(sheet);
  surface.setFontName("Courier New");
  surface.setFontSize(points);
  surface.setBold(false);
  surface.setPaperSize(sheet.paperSize);
  const FittedBlock block = sheetBlock(lines, sheet);
  for (int i = 0; i < sheet.count(); ++i) printFittedBlock(surface, sheet.label(i), block, points);
  surface.endDoc();
}

}  // namespace returnaddress
