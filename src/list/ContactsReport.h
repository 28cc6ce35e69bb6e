// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Print of the contact list: the listed rows as a landscape report (title, file line,
// heading, one line per row in seven columns, the date and page number at each foot), or
// only what is selected.
#include "list/ContactList.h"
#include "printing/JobResult.h"
#include "printing/PrintSurface.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

class Platform;
class PrintDevice;

struct ReportColumn {
  const char* heading;
  int column;  // print column of the row's field
};

// One per field of a row. Each column after the name holds its field's stored width and one
// blank (a city of 16, a phone of 15 characters), so from a contact file only a long name or
// e-mail is ever set smaller.
inline constexpr std::array<ReportColumn, 7> kReportColumns = {{
    {"Name", 2}, {"City", 30}, {"ST", 47}, {"Zip", 50}, {"Home", 61}, {"Cell", 77}, {"Email Address", 93}}};

// Nothing the report prints comes nearer to an edge of the paper than this (a quarter inch):
// many printers cannot print closer.
inline constexpr double kReportEdgePt = 18;

// The last print column of the report, on Letter and on A4 paper: its character ends at least
// kReportEdgePt inside the paper's right edge, and no nearer to it than the first column's
// character starts from the left edge.
inline constexpr int kReportLastColumn = 126;

// Characters of a row's field k in the report: up to one blank before the next column (the
// e-mail up to kReportLastColumn). A longer value is set smaller to fit (down to 5 points, cut
// with "…" only beyond that) and never moves a column.
int reportColumnWidth(int k);

// The pages the report of this many rows prints (each copy) on the paper, offered in the print
// dialog.
int reportPageCount(qsizetype entries, int paperSize = paper::Letter);

struct ReportRequest {
  QString fileTitle;            // the open file's title, as the window's caption shows it
  QString headingSelectedText;  // the heading box's selected text, focused or not
  bool headingFocused = false;  // Selection then prints the heading box's selected text
  std::vector<int> selectedRows;  // list indexes of the selected rows, ascending
  QString date;                   // at the foot of every page: "12/07/2026" (shown::date)
  int paperSize = paper::Letter;  // the chosen label sheet's paper, in landscape
};

// The report of a file's list printed today: the date shown as the locale writes it, on the
// paper of the chosen label sheet (an A4 sheet's user has A4 paper in the printer).
ReportRequest todaysReport(const QString& fileTitle, const QDate& today);

// The whole command: print dialog, then the chosen pages of the report once per copy (each a
// document) or the selection once, in the report's columns. Cancel in the progress dialog kills the document being printed.
JobResult printContactsReport(Platform& platform, PrintDevice& device, const std::vector<ListEntry>& rows,
                              const ReportRequest& request);
