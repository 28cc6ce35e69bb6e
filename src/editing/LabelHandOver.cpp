// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/LabelHandOver.h"

std::array<QString, 5> labelLinesFor(const ContactFields& fields) {
  const ContactFields f = trimmedFields(fields);
  std::array<QString, 5> lines;
  lines[0] = QString(f[FName] + " " + f[MiddleInit] + " " + f[LName]).replace("  ", " ");
  lines[1] = f[FStreet];
  const QString cityLine = f[City] + ", " + f[State] + "  " + f[Zip];
  if (f[SStreet].isEmpty() && !f[City].isEmpty()) {
    lines[2] = cityLine;
  } else {
    lines[2] = f[SStreet];
    if (!f[City].isEmpty()) lines[3] = cityLine;
  }
  return lines;
}
