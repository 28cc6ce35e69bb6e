// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSheetOption.h"

#include "printing/SheetCatalogue.h"

const LabelSheet* readSheetOption(const char* command, const CliArgs& a, const QString& fallback, QTextStream& err) {
  const QString name = a.value("--sheet").value_or(fallback);
  if (const LabelSheet* sheet = findSheet(name)) return sheet;
  err << "zentrova " << command << ": unknown sheet " << name << "; the nearest known are "
      << closestSheetNames(name).join(", ") << " (zentrova sheets lists them all)" << Qt::endl;
  return nullptr;
}
