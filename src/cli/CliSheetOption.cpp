// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSheetOption.h"

#include "cli/CliReporter.h"
#include "printing/SheetCatalogue.h"

// The sheet name comes from --sheet, else from `fallback`. An unknown name is refused with the
// closest known names and gives null.
const LabelSheet* readSheetOption(const CliReporter& report, const CliArgs& a, const QString& fallback) {
  const QString name = a.value("--sheet").value_or(fallback);
  if (const LabelSheet* sheet = findSheet(name)) return sheet;
  report.refuse("unknown sheet " + name + "; the nearest known are " + closestSheetNames(name).join(", ") +
                " (zentrova sheets lists them all)");
  return nullptr;
}
