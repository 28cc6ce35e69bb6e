// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova report: the contacts report of the list window's File > Print.
#include "cli/CliListOptions.h"
#include "cli/CliPlatform.h"
#include "cli/CommandLine.h"
#include "contacts/DataFileCommands.h"
#include "list/ContactsReport.h"
#include "printing/PrintDevice.h"

int cliReport(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const auto command = readListCommand("report", args, {"--pdf", "--copies"}, {"--progress"}, err);
  if (!command) return kExitRefused;
  const auto pdf = readPdfOptions("report", command->args, err);
  if (!pdf) return kExitRefused;
  return runOnContactList("report", *command, err, [&](const ContactFile&, const std::vector<ListEntry>& rows) {
    CliPlatform platform(err);
    platform.setPdf(pdf->path, pdf->copies);
    platform.setShowProgress(command->args.has("--progress"));
    const ReportRequest request = todaysReport(datafile::fileTitleOf(command->args.positional()[0]), platform.today());
    auto device = platform.printDevice();
    return exitCodeOf(printContactsReport(platform, *device, rows, request));
  });
}
