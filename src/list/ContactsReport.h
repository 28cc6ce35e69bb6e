#pragma once
// File > Print of the contact list: the listed rows as a landscape report (title, file line,
// heading, one line per row in seven columns), or only what is selected.
#include "list/ContactList.h"
#include "printing/JobResult.h"

#include <QString>
#include <array>
#include <vector>

class Platform;
class PrintDevice;

struct ReportColumn {
  const char* heading;
  int column;  // print column of the row's field
};

// One per field of a row; the phones and e-mail follow 64 + 14 n.
inline constexpr std::array<ReportColumn, 7> kReportColumns = {{
    {"Name", 2}, {"City", 30}, {"ST", 48}, {"Zip", 52}, {"Home", 64}, {"Cell", 78}, {"Email Address", 92}}};

// Rows per page of the report, for the page count the print dialog offers.
inline constexpr int kReportRowsPerPage = 54;

// Pages offered in the print dialog: entries / 54 + 1, halves to even.
int reportPageEstimate(qsizetype entries);

struct ReportRequest {
  QString fileTitle;            // the open file's title, as the window's caption shows it
  QString headingSelectedText;  // the heading box's selected text, focused or not
  bool headingFocused = false;  // Selection then prints the heading box's selected text
  std::vector<int> selectedRows;  // list indexes of the selected rows, ascending
};

// The whole command: print dialog, then the report once per copy (each a document) or the
// selection once. Cancel in the progress dialog kills the document being printed.
JobResult printContactsReport(Platform& platform, PrintDevice& device, const std::vector<ListEntry>& rows,
                              const ReportRequest& request);
