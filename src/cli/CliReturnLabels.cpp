// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova return-labels: the main window's sheet of 80 return-address labels.
#include "cli/CliPrintSession.h"
#include "cli/CliReporter.h"
#include "cli/CliSheetOption.h"
#include "cli/CliShortened.h"
#include "cli/CommandLine.h"
#include "labelmaker/ReturnAddressActions.h"

namespace {

constexpr CliOption kOptions[] = {kPdfOption, kPrinterOption, kCopiesOption, kSheetOption, kStrictOption};

}  // namespace

int cliReturnLabels(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("return-labels", err);
  const CliArgs a(args, {kOptions, 1, 3, "needs one to three lines"});
  if (!a.ok()) return report.refuse(a.error());
  const auto pdf = readPdfOutput(a, report);
  const LabelSheet* sheet = pdf ? readSheetOption(report, a, kDefaultReturnSheet) : nullptr;
  if (!sheet) return kExitRefused;

  // The final "another page?" question is answered No by this platform.
  CliPrintSession session(err);
  startPrintSession(session, a, *pdf);
  LabelWarnings warnings{a.has("--strict"), {}};
  const JobResult result = labelmaker::cmdRetAddress_Click(session.state, session.platform, *sheet, &warnings).result;
  return reportShortened(report, warnings, exitCodeOf(result));
}
