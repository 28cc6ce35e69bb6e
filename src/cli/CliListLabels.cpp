// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova list-labels: a label for every contact the list window would show, as its Print
// labels button prints them.
#include "cli/CliListOptions.h"
#include "cli/CliPlatform.h"
#include "cli/CliSheetOption.h"
#include "cli/CommandLine.h"
#include "list/ListLabelsJob.h"
#include "printing/PrintDevice.h"
#include "printing/SheetCatalogue.h"

int cliListLabels(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const auto command = readListCommand("list-labels", args, {"--pdf", "--copies", "--sheet"}, {"--progress"}, err);
  if (!command) return kExitRefused;
  const auto pdf = readPdfOptions("list-labels", command->args, err);
  if (!pdf) return kExitRefused;
  const LabelSheet* sheet = readSheetOption("list-labels", command->args, savedLabelSheet().name, err);
  if (!sheet) return kExitRefused;
  return runOnContactList("list-labels", *command, err,
                          [&](const ContactFile& file, const std::vector<ListEntry>& rows) {
                            CliPlatform platform(err);
                            platform.setPdf(pdf->path, pdf->copies);
                            platform.setShowProgress(command->args.has("--progress"));
                            std::vector<int> records;
                            records.reserve(rows.size());
                            for (const ListEntry& row : rows) records.push_back(row.record);
                            auto device = platform.printDevice();
                            return exitCodeOf(printListLabels(platform, *device, file, records, *sheet));
                          });
}
