// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova list-labels: a label for every contact the list window would show, as its Print
// labels button prints them.
#include "cli/CliListOptions.h"
#include "cli/CliPdfOutput.h"
#include "cli/CliPlatform.h"
#include "cli/CliReporter.h"
#include "cli/CliSheetOption.h"
#include "cli/CliShortened.h"
#include "cli/CommandLine.h"
#include "contacts/HomeCountry.h"
#include "list/ListLabelsJob.h"
#include "printing/PrintDevice.h"
#include "printing/SheetCatalogue.h"

namespace {

constexpr CliOption kOptions[] = {kSearchOption, kSortOption,   kPdfOption,      kPrinterOption,
                                  kCopiesOption, kSheetOption,  kProgressOption, kStrictOption,
                                  {"--start", OptionKind::Value, "a number"}};

}  // namespace

int cliListLabels(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("list-labels", err);
  const auto command = readListCommand(args, kOptions, report);
  // Each step runs only after the one before it has succeeded. One null sheet therefore covers
  // every earlier refusal, and command and pdf are dereferenced below only when both are set.
  const auto pdf = command ? readPdfOutput(command->args, report) : std::nullopt;
  // Without --sheet, the sheet saved in settings is used by its name.
  const LabelSheet* sheet = pdf ? readSheetOption(report, command->args, savedLabelSheet().name) : nullptr;
  if (!sheet) return kExitRefused;
  // --start is the first label position used on the sheet, from 1 to the sheet's label count, and
  // 1 when absent. For example, a 30-label sheet accepts 1 through 30.
  const auto start = readNumber(command->args, "--start", 1, sheet->count(), 1, report);
  if (!start) return kExitRefused;
  // --strict goes into the warnings, which the label job fills through the pointer passed below.
  LabelWarnings warnings{command->args.has("--strict"), {}};
  const int code = printFromContactList(report, *command, *pdf, err,
                                        [&](CliPlatform& platform, PrintDevice& device, const ContactSource& source,
                                            const std::vector<int>& records) {
                                          // The saved home country is read when the print runs,
                                          // not when the options are read.
                                          return printListLabels(platform, device, source, records, *sheet,
                                                                 postal::savedHomeCountry(), &warnings, *start);
                                        });
  // The print's exit code and the collected warnings together decide the final exit code.
  return reportShortened(report, warnings, code);
}
