// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova labels: the main window's label print job, driven from the command line.
#include "cli/CliPrintSession.h"
#include "cli/CliReporter.h"
#include "cli/CliShortened.h"
#include "cli/CommandLine.h"

namespace {

constexpr CliOption kOptions[] = {kPdfOption,      kPrinterOption, kCopiesOption, kPositionsOption, kSheetOption,
                                  kCenteredOption, {"--landscape"},  kStrictOption};

}  // namespace

int cliLabels(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("labels", err);
  const CliArgs a(args, {kOptions, 0, 5, "takes at most five lines"});
  if (!a.ok()) return report.refuse(a.error());
  CliPrintSession session(err);
  // startLabelStockSession reads the label options into the session and returns the positions to
  // print. An empty result means it has already refused.
  const auto positions = startLabelStockSession(session, a, report);
  if (!positions) return kExitRefused;
  // --strict sets the warnings' first member. The job gets a pointer to collect into, and
  // reportShortened combines what it collects with the job's exit code into the final code.
  LabelWarnings warnings{a.has("--strict"), {}};
  return reportShortened(report, warnings, printOnLabelStock(session, report, *positions, a.has("--landscape"), &warnings));
}
