#include "list/ContactsReport.h"

#include "core/AppError.h"
#include "core/Platform.h"
#include "core/Text.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"

namespace {

const QString kCourier = "Courier New";
const QString kSansSerif = "MS Sans Serif";
// Rows printed between two looks at the progress dialog's Cancel.
constexpr int kRowsPerStep = kReportRowsPerPage;

PrintLine headingLine() {
  PrintLine line;
  for (const ReportColumn& c : kReportColumns) {
    line.push_back(PrintItem::tab(c.column));
    line.push_back(PrintItem::str(QString::fromLatin1(c.heading)));
  }
  return line;
}

// A row's fields in their columns, trimmed; the line ends after a field that was empty.
// Pasted text may hold more fields than there are columns: those follow the last one.
PrintLine reportLine(const QString& row) {
  PrintLine line;
  const QStringList pieces = row.split(u'\t');
  for (qsizetype k = 0; k < pieces.size(); ++k) {
    if (k < qsizetype(kReportColumns.size())) {
      line.push_back(PrintItem::tab(kReportColumns[k].column));
    } else {
      line.push_back(PrintItem::spc(1));
    }
    line.push_back(PrintItem::str(text::trim(pieces[k])));
    if (pieces[k].isEmpty()) break;
  }
  return line;
}

void printSelection(PrintSurface& s, const std::vector<ListEntry>& rows, const ReportRequest& request) {
  if (request.headingFocused) {
    s.setFontName(kCourier);
    s.setFontSize(10);
    s.blankLine();
    s.printLine({PrintItem::str(request.headingSelectedText)});
  } else {
    s.setFontName(kSansSerif);
    s.setFontSize(10);
    if (!request.selectedRows.empty()) s.printLine(headingLine());
    s.blankLine();
    for (int index : request.selectedRows) {
      if (index < 0 || index >= int(rows.size())) throw AppError{381, "Invalid property array index"};
      s.printLine({PrintItem::str(rows[index].text)});
    }
  }
  s.newPage();
  s.endDoc();
}

// One copy; false when the user cancelled in the progress dialog.
bool printReportCopy(PrintSurface& s, const std::vector<ListEntry>& rows, const QString& fileTitle,
                     Progress& progress, int& stepsDone) {
  s.blankLine();
  s.setFontSize(24);
  s.printLine({PrintItem::tab(18), PrintItem::str("Zentrova")});
  s.setFontSize(10);
  s.blankLine();
  s.printLine({PrintItem::tab(48), PrintItem::str("File: " + fileTitle)});
  s.blankLine();
  s.printLine(headingLine());
  for (size_t i = 0; i < rows.size(); ++i) {
    s.printLine(reportLine(rows[i].text));
    if ((i + 1) % kRowsPerStep == 0 && !progress.step(++stepsDone)) return false;
  }
  s.blankLine();
  s.newPage();
  return progress.step(++stepsDone);
}

}  // namespace

int reportPageEstimate(qsizetype entries) {
  return int(text::roundHalfEven(double(entries) / kReportRowsPerPage + 1));
}

JobResult printContactsReport(Platform& platform, PrintDevice& device, const std::vector<ListEntry>& rows,
                              const ReportRequest& request) {
  PrintSurface& surface = device.surface();
  return runPrintJob(platform, surface, [&] {
    const int pages = reportPageEstimate(qsizetype(rows.size()));
    PrintDialogRequest dialog{0x80000, 1, pages, 1, pages};
    if (request.headingSelectedText.isEmpty() && request.selectedRows.empty()) dialog.flags = 4;
    surface.setFontName(kCourier);
    surface.setFontSize(10);
    const PrintDialogResult answer = device.showDialog(dialog);
    if (answer.selection) return printSelection(surface, rows, request);
    surface.setOrientation(paper::Landscape);
    const int stepsPerCopy = int(rows.size() / kRowsPerStep) + 1;
    const auto progress = platform.progress("Printing the report", stepsPerCopy * answer.copies);
    int stepsDone = 0;
    for (int copy = 1; copy <= answer.copies; ++copy) {
      if (!printReportCopy(surface, rows, request.fileTitle, *progress, stepsDone)) {
        surface.killDoc();
        // Cancel keeps nothing: ending the job this way puts no PDF file in place.
        throw AppError{kCancelError, "Cancel was selected"};
      }
      surface.endDoc();
    }
  });
}
