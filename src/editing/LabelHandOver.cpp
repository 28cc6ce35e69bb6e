// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/LabelHandOver.h"

#include "contacts/BlockFitting.h"
#include "contacts/ContactAddress.h"

#include <QCoreApplication>

LabelHandOver labelHandOverFor(const ContactFields& fields, const QString& homeCountry) {
  const ContactFields f = trimmedFields(fields);
  LabelHandOver out;
  std::array<QString, 5>& lines = out.lines;
  // Middle-initial gaps collapse: "Ann", "", "Lee" gives "Ann  Lee", and the replace makes it "Ann
  // Lee".
  lines[0] = QString(f[FName] + " " + f[MiddleInit] + " " + f[LName]).replace("  ", " ");
  const postal::PostalAddress address = postal::postalAddressOf(f, {lines[0]});
  // Outside the United States the country's block is fitted to five lines; value(i) leaves a line
  // empty when the block is shorter, and lines that did not fit go to leftOut.
  if (!postal::withinUnitedStates(address, homeCountry)) {
    const postal::FittedBlock fitted = postal::fitBlockToLines(postal::addressBlock(address, homeCountry), 5);
    for (qsizetype i = 0; i < 5; ++i) lines[size_t(i)] = fitted.lines.value(i);
    out.leftOut = fitted.leftOut;
    return out;
  }
  lines[1] = f[FStreet];
  const QString cityLine = f[City] + ", " + f[State] + "  " + f[Zip];
  if (f[SStreet].isEmpty() && !f[City].isEmpty()) {
    lines[2] = cityLine;
  } else {
    lines[2] = f[SStreet];
    if (!f[City].isEmpty()) lines[3] = cityLine;
  }
  return out;
}

// Passes "US" as the home country.
std::array<QString, 5> labelLinesFor(const ContactFields& fields) { return labelHandOverFor(fields, "US").lines; }

QString leftOutMessage(const QStringList& leftOut) {
  return QCoreApplication::translate("Messages", "The address has more lines than the label's five, so this was left out:\n%1")
      .arg(leftOut.join("\n"));
}
