// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova report: the contacts report of the list window's File > Print.
#include "cli/CliListOptions.h"
#include "cli/CliPdfOutput.h"
#include "cli/CliPlatform.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/DataFileCommands.h"
#include "list/ContactsReport.h"
#include "printing/PrintDevice.h"

namespace {

// These are the only options readListCommand accepts for this command.
constexpr CliOption kOptions[] = {kSearchOption, kSortOption, kPdfOption, kPrinterOption, kCopiesOption, kProgressOption};

}  // namespace

// Output goes only to the PDF file or printer, so `out` is unused. The list command and the PDF
// output are read first, and either failure has already been reported, so the function just
// returns kExitRefused.
int cliReport(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("report", err);
  const auto command = readListCommand(args, kOptions, report);
  const auto pdf = command ? readPdfOutput(command->args, report) : std::nullopt;
  if (!pdf) return kExitRefused;
  // The platform is made inside the callback, per run, with progress lines only when --progress
  // was given.
  return runOnContactList(report, *command, [&](const ContactSource&, const std::vector<ListEntry>& rows) {
    CliPlatform platform(err);
    platform.setOutput(*pdf);
    platform.setShowProgress(command->args.has("--progress"));
    // The report is titled after the first positional word, the contact file, and dated with
    // platform.today(); setToday is not called, so that is the current date.
    const ReportRequest request = todaysReport(datafile::fileTitleOf(command->args.positional()[0]), platform.today());
    auto device = platform.printDevice();
    return exitCodeOf(printContactsReport(platform, *device, rows, request));
  });
}
