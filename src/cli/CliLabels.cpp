// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova labels: the main window's label print job, driven from the command line.
#include "cli/CliPrintSession.h"
#include "cli/CliReporter.h"
#include "cli/CliSheetOption.h"
#include "cli/CliShortened.h"
#include "cli/CommandLine.h"
#include "printing/SheetCatalogue.h"

namespace {

constexpr CliOption kOptions[] = {kPdfOption,      kPrinterOption, kCopiesOption, kPositionsOption, kSheetOption,
                                  kCenteredOption, {"--landscape"},  kStrictOption};

}  // namespace

int cliLabels(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("labels", err);
  const CliArgs a(args, {kOptions, 0, 5, "takes at most five lines"});
  if (!a.ok()) return report.refuse(a.error());
  const auto pdf = readPdfOutput(a, report);
  const auto positions = pdf ? readPositions(a, report) : std::nullopt;
  const LabelSheet* sheet = positions ? readSheetOption(report, a, savedLabelSheet().name) : nullptr;
  if (!sheet) return kExitRefused;

  CliPrintSession session(err);
  session.state.sheet = sheet->name;
  startPrintSession(session, a, *pdf);
  LabelWarnings warnings{a.has("--strict"), {}};
  return reportShortened(report, warnings, printOnLabelStock(session, report, *positions, a.has("--landscape"), &warnings));
}
