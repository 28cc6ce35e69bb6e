#include "list/ListLabelsJob.h"

#include "contacts/ContactFile.h"
#include "core/Platform.h"
#include "core/Text.h"
#include "list/LabelLineFit.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"

namespace {

const QString kCourier = "Courier New";
constexpr double kLabelPoints = 10;
constexpr int kFirstColumn = 2;
// The three labels of a row start 33 and 65 columns after the first.
constexpr int kColumnOffsets[3] = {0, 33, 65};
constexpr int kLabelsPerSheet = 30;
constexpr int kTopOfNextSheetTwips = 40;

using LabelLines = std::array<QString, 3>;

void blankLines(PrintSurface& s, int count) {
  for (int i = 0; i < count; ++i) s.blankLine();
}

// The first `labels` labels of a row, line by line, each at its column of the row.
void printRow(PrintSurface& s, const std::array<LabelLines, 3>& row, int labels) {
  for (int n = 0; n < 3; ++n) {
    PrintLine line;
    for (int k = 0; k < labels; ++k) {
      const int column = kFirstColumn + kColumnOffsets[k];
      const FittedLine fitted = fitToLabel(row[k][n], column, kLabelPoints);
      line.push_back(PrintItem::tab(column));
      line.push_back(fitted.points == kLabelPoints ? PrintItem::str(fitted.text)
                                                   : PrintItem::str(fitted.text, fitted.points));
    }
    s.printLine(line);
  }
}

// The space between two rows of labels: one 11 point line and three 9 point lines.
void printGap(PrintSurface& s) {
  s.setFontSize(11);
  s.blankLine();
  s.setFontSize(9);
  blankLines(s, 3);
  s.setFontSize(kLabelPoints);
}

// One copy. False when the user cancelled in the progress dialog.
bool printSheets(PrintSurface& s, const ContactFile& file, const std::vector<int>& records, Progress& progress,
                 int& sheetsDone) {
  blankLines(s, 4);
  s.setFontName(kCourier);
  s.setFontSize(kLabelPoints);
  std::array<LabelLines, 3> row;
  int k = 0;
  const size_t count = records.size();
  for (size_t i = 0; i < count; ++i) {
    row[k++] = listLabelLines(file.read(records[i]));
    const bool last = i + 1 == count;
    if (k == 3) {
      printRow(s, row, 3);
      printGap(s);
      k = 0;
    } else if (last) {
      printRow(s, row, k);
    }
    if ((i + 1) % kLabelsPerSheet == 0) {
      if (!progress.step(++sheetsDone)) return false;
      // A full sheet: the next label starts a new one at its top. The rows' line heights do
      // not reach the bottom of the page, so the new page is asked for, not left to chance;
      // after the last label no empty sheet follows.
      if (last) break;
      s.newPage();
      s.setCurrentX(0);
      s.setCurrentY(kTopOfNextSheetTwips);
      blankLines(s, 4);
    }
  }
  if (count % kLabelsPerSheet != 0) return progress.step(++sheetsDone);
  return true;
}

}  // namespace

LabelLines listLabelLines(const ContactRecord& r) {
  auto field = [&](Member m) { return text::trim(r.member(m)); };
  const QString mi = field(Member::MI);
  return {field(Member::FirstName) + (mi.isEmpty() ? QString(" ") : " " + mi + " ") + field(Member::LastName),
          field(Member::Street1) + " " + field(Member::Street2),
          field(Member::City) + ", " + field(Member::State) + "  " + field(Member::Zip)};
}

JobResult printListLabels(Platform& platform, PrintDevice& device, const ContactFile& file,
                          const std::vector<int>& records) {
  if (records.empty()) {
    platform.messageBox(kEmptyListMessage, mb::OK, kEmptyListTitle);
    return JobResult::Refused;
  }
  PrintSurface& surface = device.surface();
  bool cancelled = false;
  const JobResult result = runPrintJob(platform, surface, [&] {
    surface.setFontName(kCourier);
    surface.setFontSize(kLabelPoints);
    PrintDialogRequest dialog;
    dialog.flags = 0x80000;
    dialog.documentName = "list-labels";
    const PrintDialogResult answer = device.showDialog(dialog);
    surface.setOrientation(paper::Portrait);
    const int sheets = int((records.size() + kLabelsPerSheet - 1) / kLabelsPerSheet);
    const auto progress = platform.progress("Printing labels", sheets * answer.copies);
    int sheetsDone = 0;
    for (int copy = 1; copy <= answer.copies; ++copy) {
      if (!printSheets(surface, file, records, *progress, sheetsDone)) {
        surface.killDoc();
        cancelled = true;
        return;
      }
      surface.endDoc();
    }
  });
  return cancelled ? JobResult::Refused : result;
}
