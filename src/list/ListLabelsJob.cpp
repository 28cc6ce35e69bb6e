// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ListLabelsJob.h"

#include "contacts/ContactAddress.h"
#include "contacts/ContactSource.h"
#include "core/AppError.h"
#include "core/Platform.h"
#include "core/Text.h"
#include "printing/FontMetrics.h"
#include "printing/LabelLineFit.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"

namespace {

const QString kCourier = "Courier New";
constexpr double kLabelPoints = 10;
constexpr int kLinesPerLabel = 3;

using LabelLines = QStringList;

// The labels of one row of the sheet, line by line, each line at its label's column. A row
// whose blocks are longer than three lines is set in the size that fits its longest block
// into the label's height, and the size of the sheet comes back after it.
void printRow(PrintSurface& s, const LabelSheet& sheet, int firstIndex, const std::vector<LabelLines>& row,
              double sheetPoints) {
  qsizetype lines = kLinesPerLabel;
  for (const LabelLines& label : row) lines = std::max(lines, label.size());
  const double points = lines == kLinesPerLabel
                            ? sheetPoints
                            : pointsForLines(sheet, int(lines), fontMetrics(kCourier).lineHeightEm, sheetPoints);
  if (points != sheetPoints) s.setFontSize(points);
  const double advance = fontMetrics(kCourier).advanceEm * points;
  const double block = textBlockHeightPt(int(lines), fontMetrics(kCourier).lineHeightEm * points, points);
  const QRectF first = sheet.label(firstIndex);
  s.setCurrentX(0);
  s.setCurrentY(twipsForLineTop(std::max(first.top() + kTextMarginTopPt, first.top() + (first.height() - block) / 2)));
  for (int n = 0; n < lines; ++n) {
    PrintLine line;
    for (size_t k = 0; k < row.size(); ++k) {
      const QRectF label = sheet.label(firstIndex + int(k));
      const int column = firstColumnInside(label.left(), advance);
      const FittedLine fitted = fitToLabel(row[k].value(n), columnXPt(column, advance), label.right(), points);
      line.push_back(PrintItem::tab(column));
      line.push_back(fitted.points == points ? PrintItem::str(fitted.text) : PrintItem::str(fitted.text, fitted.points));
    }
    s.printLine(line);
  }
  if (points != sheetPoints) s.setFontSize(sheetPoints);
}

// One copy. False when the user cancelled in the progress dialog.
bool printSheets(PrintSurface& s, const LabelSheet& sheet, const ContactSource& source, const std::vector<int>& records,
                 const QString& homeCountry, Progress& progress, int& sheetsDone) {
  const double points = pointsForLines(sheet, kLinesPerLabel, fontMetrics(kCourier).lineHeightEm, kLabelPoints);
  s.setFontName(kCourier);
  s.setFontSize(points);
  s.setPaperSize(sheet.paperSize);
  const size_t count = records.size();
  const size_t perSheet = size_t(sheet.count());
  std::vector<LabelLines> row;
  for (size_t i = 0; i < count; ++i) {
    row.push_back(listLabelBlock(source.contact(records[i]), homeCountry));
    const bool last = i + 1 == count;
    const int onSheet = int(i % perSheet);
    if (int(row.size()) == sheet.columns || last) {
      printRow(s, sheet, onSheet + 1 - int(row.size()), row, points);
      row.clear();
    }
    if ((i + 1) % perSheet == 0) {
      if (!progress.step(++sheetsDone)) return false;
      // A full sheet: the next label starts a new one; after the last label no empty sheet follows.
      if (last) break;
      s.newPage();
    }
  }
  if (count % perSheet != 0) return progress.step(++sheetsDone);
  return true;
}

}  // namespace

std::array<QString, kLinesPerLabel> listLabelLines(const Contact& c) {
  auto field = [&](ContactField f) { return text::trim(c[f]); };
  const QString mi = field(MiddleInit);
  return {field(FName) + (mi.isEmpty() ? QString(" ") : " " + mi + " ") + field(LName),
          field(FStreet) + " " + field(SStreet), field(City) + ", " + field(State) + "  " + field(Zip)};
}

QStringList listLabelBlock(const Contact& c, const QString& homeCountry) {
  const std::array<QString, kLinesPerLabel> lines = listLabelLines(c);
  const postal::PostalAddress address = postal::postalAddressOf(c, {lines[0]});
  if (postal::withinUnitedStates(address, homeCountry)) return QStringList(lines.begin(), lines.end());
  return postal::addressBlock(address, homeCountry).texts();
}

JobResult printListLabels(Platform& platform, PrintDevice& device, const ContactSource& source,
                          const std::vector<int>& records, const LabelSheet& sheet, const QString& homeCountry) {
  if (records.empty()) {
    platform.messageBox(kEmptyListMessage, mb::OK, kEmptyListTitle);
    return JobResult::Refused;
  }
  PrintSurface& surface = device.surface();
  return runPrintJob(platform, surface, [&] {
    surface.setFontName(kCourier);
    surface.setFontSize(kLabelPoints);
    PrintDialogRequest dialog;
    dialog.flags = 0x80000;
    dialog.documentName = "list-labels";
    const PrintDialogResult answer = device.showDialog(dialog);
    surface.setOrientation(paper::Portrait);
    const int perSheet = sheet.count();
    const int sheets = int((records.size() + perSheet - 1) / perSheet);
    const auto progress = platform.progress("Printing labels", sheets * answer.copies);
    int sheetsDone = 0;
    for (int copy = 1; copy <= answer.copies; ++copy) {
      if (!printSheets(surface, sheet, source, records, homeCountry, *progress, sheetsDone)) {
        surface.killDoc();
        // Cancel keeps nothing: ending the job this way puts no PDF file in place.
        throw AppError{Err::Cancelled};
      }
      surface.endDoc();
    }
    return JobResult::Printed;
  });
}
