// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova sheets: the label products the print commands' --sheet takes.
#include "cli/CommandLine.h"
#include "printing/SheetCatalogue.h"

int cliSheets(const QStringList& args, QTextStream& out, QTextStream& err) {
  if (!args.isEmpty()) {
    err << "zentrova sheets: takes no arguments" << Qt::endl;
    return kExitRefused;
  }
  for (const LabelSheet& sheet : labelSheets()) out << sheetSummary(sheet) << "\n";
  return kExitOk;
}
