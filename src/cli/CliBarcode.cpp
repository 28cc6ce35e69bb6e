// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova barcode: barcode labels of the main window, driven from the command line.
#include "cli/CliPrintSession.h"
#include "cli/CliReporter.h"
#include "cli/CliSheetOption.h"
#include "cli/CommandLine.h"
#include "labelmaker/LabelMakerActions.h"
#include "printing/SheetCatalogue.h"

namespace {

constexpr CliOption kOptions[] = {kPdfOption, kPrinterOption, kCopiesOption, kPositionsOption, kSheetOption, kCenteredOption};

}  // namespace

int cliBarcode(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("barcode", err);
  const CliArgs a(args, {kOptions, 1, 1, "needs one text"});
  if (!a.ok()) return report.refuse(a.error());
  const auto pdf = readPdfOutput(a, report);
  const auto positions = pdf ? readPositions(a, report) : std::nullopt;
  const LabelSheet* sheet = positions ? readSheetOption(report, a, savedLabelSheet().name) : nullptr;
  if (!sheet) return kExitRefused;

  CliPrintSession session(err);
  session.state.sheet = sheet->name;
  startPrintSession(session, a, *pdf);
  MainFormState& s = session.state;
  // The text is the barcode's Line #2; the other lines stay empty.
  s.lines[0].clear();
  s.lines[1] = a.positional().front();
  labelmaker::cmdBarcode_Click(s);
  return printOnLabelStock(session, report, *positions);
}
