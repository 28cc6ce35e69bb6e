// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova list-labels: a label for every contact the list window would show, as its Print
// labels button prints them.
#include "cli/CliListOptions.h"
#include "cli/CliPdfOutput.h"
#include "cli/CliPlatform.h"
#include "cli/CliReporter.h"
#include "cli/CliSheetOption.h"
#include "cli/CommandLine.h"
#include "contacts/HomeCountry.h"
#include "list/ListLabelsJob.h"
#include "printing/PrintDevice.h"
#include "printing/SheetCatalogue.h"

namespace {

constexpr CliOption kStrictOption{"--strict"};
constexpr CliOption kOptions[] = {kSearchOption, kSortOption,   kPdfOption,      kPrinterOption,
                                  kCopiesOption, kSheetOption,  kProgressOption, kStrictOption};

}  // namespace

int cliListLabels(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("list-labels", err);
  const auto command = readListCommand(args, kOptions, report);
  const auto pdf = command ? readPdfOutput(command->args, report) : std::nullopt;
  const LabelSheet* sheet = pdf ? readSheetOption(report, command->args, savedLabelSheet().name) : nullptr;
  if (!sheet) return kExitRefused;
  return runOnContactList(report, *command, [&](const ContactSource& source, const std::vector<ListEntry>& rows) {
    CliPlatform platform(err);
    platform.setOutput(*pdf);
    platform.setShowProgress(command->args.has("--progress"));
    std::vector<int> records;
    records.reserve(rows.size());
    for (const ListEntry& row : rows) records.push_back(row.record);
    auto device = platform.printDevice();
    ListLabelWarnings warnings{command->args.has("--strict")};
    const int code =
        exitCodeOf(printListLabels(platform, *device, source, records, *sheet, postal::savedHomeCountry(), &warnings));
    // Each line that lost characters, then how many labels; with --strict nothing was printed.
    for (const ShortenedLabel& label : warnings.shortened)
      for (const QString& line : label.lines)
        report.warn(QStringLiteral("label %1 shortened to fit: %2").arg(label.position).arg(line));
    if (warnings.shortened.empty()) return code;
    const qsizetype n = qsizetype(warnings.shortened.size());
    if (warnings.strict) return report.refuse(QStringLiteral("%1 label(s) would be shortened; nothing printed (--strict)").arg(n));
    report.warn(QStringLiteral("%1 label(s) shortened to fit").arg(n));
    return code;
  });
}
