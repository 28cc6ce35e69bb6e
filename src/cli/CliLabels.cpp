// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova labels: the main window's label print job, driven from the command line.
#include "cli/CliPrintSession.h"
#include "cli/CliSheetOption.h"
#include "cli/CommandLine.h"
#include "printing/SheetCatalogue.h"

int cliLabels(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const auto a = readLabelStockOptions("labels", args, {"--landscape"}, 0, 5, err,
                                       "needs --positions and --pdf, at most five lines, and --copies from 1 to 999");
  if (!a) return kExitRefused;

  const LabelSheet* sheet = readSheetOption("labels", *a, savedLabelSheet().name, err);
  if (!sheet) return kExitRefused;

  CliPrintSession session(err);
  session.state.sheet = sheet->name;
  startPrintSession(session, *a);
  return printOnLabelStock(session, "labels", *a->value("--positions"), a->has("--landscape"));
}
