// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova sheets: the label products the print commands' --sheet takes.
#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "printing/SheetCatalogue.h"

int cliSheets(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliReporter report("sheets", err);
  const CliArgs a(args, {{}, 0, 0, "takes no arguments"});
  if (!a.ok()) return report.refuse(a.error());
  for (const LabelSheet& sheet : labelSheets()) out << sheetSummary(sheet) << "\n";
  return kExitOk;
}
