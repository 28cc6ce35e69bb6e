// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ContactsReport.h"

#include "core/AppError.h"
#include "core/Platform.h"
#include "core/ShownDates.h"
#include "core/Text.h"
#include "printing/FontMetrics.h"
#include "printing/GridSurface.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"
#include "printing/SheetCatalogue.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kCourier = "Courier New";
constexpr double kPoints = 10, kTitlePoints = 24;
// The foot's line starts this far above the paper's bottom edge.
constexpr double kFootFromBottomPt = 36;
// Each page's first line starts this far below the paper's top edge: many printers cannot
// print nearer to an edge.
constexpr double kPageTopPt = kReportEdgePt;

double lineHeight(double points) { return fontMetrics(kCourier).lineHeightEm * points; }
double advance(double points) { return fontMetrics(kCourier).advanceEm * points; }
QSizeF pageSize(int paperSize) { return GridSurface::pageSizePt(paperSize, paper::Landscape); }
double footTopPt(int paperSize) { return pageSize(paperSize).height() - kFootFromBottomPt; }
int twips(double pt) { return int(std::lround(pt * 20)); }

// Rows on page 1 (under the title, file line and heading) and on each later page (under the
// heading), leaving a blank line above the foot.
int rowsOnPage(bool first, int paperSize) {
  const double header = first ? lineHeight(kTitlePoints) + 5 * lineHeight(kPoints) : lineHeight(kPoints);
  const double room = footTopPt(paperSize) - lineHeight(kPoints) - kPageTopPt - header;
  return std::max(1, int(std::floor(room / lineHeight(kPoints) + 1e-9)));
}

// The column that centres a text of `length` characters on the page in a font size, never
// left of the report's first column.
int centredColumn(qsizetype length, double points, int paperSize) {
  const double x = (pageSize(paperSize).width() - double(length) * advance(points)) / 2;
  const int first = int(std::ceil((columnXPt(kReportColumns[0].column, advance(kPoints)) - kPageOriginXPt) /
                                  advance(points) - 1e-9)) + 1;
  return std::max(first, int(std::lround((x - kPageOriginXPt) / advance(points))) + 1);
}

// Characters from the report's first column to its last.
int reportWidth() { return kReportLastColumn + 1 - kReportColumns[0].column; }

// The next line is the page's first: it starts below the top edge's margin.
void startPage(PrintSurface& s) { s.setCurrentY(twips(kPageTopPt - kPageOriginYPt)); }

PrintLine headingLine() {
  PrintLine line;
  for (const ReportColumn& c : kReportColumns) {
    line.push_back(PrintItem::tab(c.column));
    line.push_back(PrintItem::str(QString::fromLatin1(c.heading)));
  }
  return line;
}

// A value in a column of `width` characters. One longer (a vCard or CSV file keeps every value
// whole) is set smaller until it fits, and cut with "…" only beyond the smallest size.
PrintItem columnItem(const QString& value, int width) {
  constexpr double kSmallestPoints = 5;
  if (value.size() <= width) return PrintItem::str(value);
  const double points = std::floor(kPoints * width / double(value.size()) * 2) / 2;
  if (points >= kSmallestPoints) return PrintItem::str(value, points);
  return PrintItem::str(fitToColumn(value, int(width * kPoints / kSmallestPoints)), kSmallestPoints);
}

// A row's fields in their columns, trimmed and fitted to them; the line ends after a field that
// was empty. Pasted text may hold more fields than there are columns: those are left out, as
// they have no column to go to.
PrintLine reportLine(const QString& row) {
  PrintLine line;
  const QStringList pieces = row.split(u'\t');
  for (qsizetype k = 0; k < pieces.size() && k < qsizetype(kReportColumns.size()); ++k) {
    line.push_back(PrintItem::tab(kReportColumns[k].column));
    line.push_back(columnItem(text::trim(pieces[k]), reportColumnWidth(int(k))));
    if (pieces[k].isEmpty()) break;
  }
  return line;
}

void setReportFont(PrintSurface& s, int paperSize) {
  s.setFontName(kCourier);
  s.setFontSize(kPoints);
  s.setOrientation(paper::Landscape);
  s.setPaperSize(paperSize);
}

void printSelection(PrintSurface& s, const std::vector<ListEntry>& rows, const ReportRequest& request) {
  setReportFont(s, request.paperSize);
  startPage(s);
  if (request.headingFocused) {
    s.blankLine();
    s.printLine({PrintItem::tab(kReportColumns[0].column),
                 PrintItem::str(fitToColumn(request.headingSelectedText, reportWidth()))});
  } else {
    if (!request.selectedRows.empty()) s.printLine(headingLine());
    s.blankLine();
    for (int index : request.selectedRows) {
      if (index < 0 || index >= int(rows.size())) throw AppError{Err::InvalidArrayIndex};
      s.printLine(reportLine(shownListRow(rows[index])));
    }
  }
  s.newPage();
  s.endDoc();
}

void printFoot(PrintSurface& s, const QString& date, int page, int pages, int paperSize) {
  s.setCurrentY(twips(footTopPt(paperSize) - kPageOriginYPt));
  const QString number = QString("page %1 of %2").arg(page).arg(pages);
  s.printLine({PrintItem::tab(kReportColumns[0].column), PrintItem::str(date),
               PrintItem::tab(kReportLastColumn + 1 - int(number.size())), PrintItem::str(number)});
}

// One copy of pages first to last; false when the user cancelled in the progress dialog.
bool printReportCopy(PrintSurface& s, const std::vector<ListEntry>& rows, const ReportRequest& request,
                     int first, int last, Progress& progress, int& stepsDone) {
  const int paperSize = request.paperSize;
  const int pages = reportPageCount(qsizetype(rows.size()), paperSize);
  size_t row = 0;
  for (int page = 1; page <= last; ++page) {
    const size_t end = std::min(rows.size(), row + size_t(rowsOnPage(page == 1, paperSize)));
    if (page >= first) {
      startPage(s);
      if (page == 1) {
        s.blankLine();
        s.setFontSize(kTitlePoints);
        s.printLine({PrintItem::tab(centredColumn(8, kTitlePoints, paperSize)), PrintItem::str("Zentrova")});
        s.setFontSize(kPoints);
        s.blankLine();
        // A long file title is cut, not run off the paper.
        const QString file = fitToColumn("File: " + request.fileTitle, reportWidth());
        s.printLine({PrintItem::tab(centredColumn(file.size(), kPoints, paperSize)), PrintItem::str(file)});
        s.blankLine();
      }
      s.printLine(headingLine());
      for (size_t i = row; i < end; ++i) s.printLine(reportLine(shownListRow(rows[i])));
      printFoot(s, request.date, page, pages, paperSize);
      s.newPage();
      if (!progress.step(++stepsDone)) return false;
    }
    row = end;
  }
  return true;
}

}  // namespace

int reportColumnWidth(int k) {
  const int next = k + 1 < int(kReportColumns.size()) ? kReportColumns[k + 1].column - 1 : kReportLastColumn + 1;
  return next - kReportColumns[k].column;
}

int reportPageCount(qsizetype entries, int paperSize) {
  const qsizetype later = std::max<qsizetype>(0, entries - rowsOnPage(true, paperSize));
  return int(1 + (later + rowsOnPage(false, paperSize) - 1) / rowsOnPage(false, paperSize));
}

ReportRequest todaysReport(const QString& fileTitle, const QDate& today) {
  ReportRequest request;
  request.fileTitle = fileTitle;
  request.date = shown::date(today);
  request.paperSize = savedLabelSheet().paperSize;
  return request;
}

JobResult printContactsReport(Platform& platform, PrintDevice& device, const std::vector<ListEntry>& rows,
                              const ReportRequest& request) {
  PrintSurface& surface = device.surface();
  return runPrintJob(platform, surface, [&] {
    const int pages = reportPageCount(qsizetype(rows.size()), request.paperSize);
    PrintDialogRequest dialog{0x80000, 1, pages, 1, pages, "report"};
    if (request.headingSelectedText.isEmpty() && request.selectedRows.empty()) dialog.flags = 4;
    setReportFont(surface, request.paperSize);
    const PrintDialogResult answer = device.showDialog(dialog);
    if (answer.selection) {
      printSelection(surface, rows, request);
      return JobResult::Printed;
    }
    const int first = std::clamp(answer.fromPage > 0 ? answer.fromPage : 1, 1, pages);
    const int last = std::clamp(answer.toPage > 0 ? answer.toPage : pages, first, pages);
    const auto progress = platform.progress(QT_TRANSLATE_NOOP("Messages", "Printing the report"), (last - first + 1) * answer.copies);
    int stepsDone = 0;
    for (int copy = 1; copy <= answer.copies; ++copy) {
      if (!printReportCopy(surface, rows, request, first, last, *progress, stepsDone)) {
        surface.killDoc();
        // Cancel keeps nothing: ending the job this way puts no PDF file in place.
        throw AppError{Err::Cancelled};
      }
      surface.endDoc();
    }
    return JobResult::Printed;
  });
}
