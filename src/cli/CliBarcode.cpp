// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova barcode: barcode labels of the main window, driven from the command line.
#include "cli/CliPrintSession.h"
#include "cli/CliSheetOption.h"
#include "cli/CommandLine.h"
#include "labelmaker/LabelMakerActions.h"
#include "printing/SheetCatalogue.h"

int cliBarcode(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const auto a = readLabelStockOptions("barcode", args, {}, 1, 1, err,
                                       "needs --positions, --pdf and one text, and --copies from 1 to 999");
  if (!a) return kExitRefused;

  const LabelSheet* sheet = readSheetOption("barcode", *a, savedLabelSheet().name, err);
  if (!sheet) return kExitRefused;

  CliPrintSession session(err);
  session.state.sheet = sheet->name;
  startPrintSession(session, *a);
  MainFormState& s = session.state;
  // The text is the barcode's Line #2; the other lines stay empty.
  s.lines[0].clear();
  s.lines[1] = a->positional().front();
  labelmaker::cmdBarcode_Click(s);
  return printOnLabelStock(session, "barcode", *a->value("--positions"));
}
