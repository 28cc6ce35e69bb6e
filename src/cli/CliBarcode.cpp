// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova barcode: barcode labels of the main window, driven from the command line.
#include "cli/CliPrintSession.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "labelmaker/LabelMakerActions.h"

namespace {

constexpr CliOption kOptions[] = {kPdfOption, kPrinterOption, kCopiesOption, kPositionsOption, kSheetOption, kCenteredOption};

}  // namespace

int cliBarcode(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("barcode", err);
  const CliArgs a(args, {kOptions, 1, 1, "needs one text"});
  if (!a.ok()) return report.refuse(a.error());
  CliPrintSession session(err);
  const auto positions = startLabelStockSession(session, a, report);
  if (!positions) return kExitRefused;
  MainFormState& s = session.state;
  // The text is the barcode's Line #2; the other lines stay empty.
  s.lines[0].clear();
  s.lines[1] = a.positional().front();
  labelmaker::cmdBarcode_Click(s);
  return printOnLabelStock(session, report, *positions);
}
