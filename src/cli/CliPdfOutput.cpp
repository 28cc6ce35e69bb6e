// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliPdfOutput.h"

#include "cli/CliReporter.h"
#include "printing/QueuePrintDevice.h"

// The most copies one command prints.
constexpr int kMostCopies = 999;

std::optional<PdfOutput> readPdfOutput(const CliArgs& a, const CliReporter& report) {
  const auto pdf = a.value("--pdf"), printer = a.value("--printer");
  // Giving both options or neither is refused, so exactly one of path and printer is set in the
  // result.
  if (pdf && printer) {
    report.refuse("--pdf and --printer do not go together: a job goes to a file or to a printer");
    return std::nullopt;
  }
  if (!pdf && !printer) {
    report.refuse("needs --pdf with a file name or --printer with a print queue's name");
    return std::nullopt;
  }
  if (printer) {
    // The queue name must match one of the system's queue names exactly. The refusal lists the
    // queues, or says there are none.
    const QStringList queues = printQueueNames();
    if (!queues.contains(*printer)) {
      report.refuse(QString("there is no print queue \"%1\"; %2")
                        .arg(*printer, queues.isEmpty() ? QString("there are none")
                                                        : "there are: " + queues.join(", ")));
      return std::nullopt;
    }
  }
  // --copies ranges from 1 to kMostCopies and is 1 when absent.
  const auto copies = readNumber(a, "--copies", 1, kMostCopies, 1, report);
  if (!copies) return std::nullopt;
  // The option not given stays empty. CliPlatform::printDevice relies on this to choose between a
  // print queue and a PDF file.
  return PdfOutput{pdf.value_or(QString()), printer.value_or(QString()), *copies};
}
