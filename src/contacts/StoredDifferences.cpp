// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/StoredDifferences.h"

#include "core/Text.h"

#include <QCoreApplication>
#include "contacts/ContactRecord.h"

std::vector<StoredDifference> storedDifferences(const ContactFields& entered) {
  // The entered fields go through a record and back, giving what a later read of that record would
  // show.
  const ContactFields stored = ContactRecord::fromFields(entered, false).fields();
  std::vector<StoredDifference> out;
  for (const ContactFieldInfo& info : kContactFieldTable) {
    // The reader trims; trimming and capitals are the writer's rules, not a loss.
    const QString intended = text::trim(ContactRecord::writtenText(info.field, entered[info.field]));
    // Birthdate is always skipped; any other field is listed with its text as typed, not the
    // trimmed written form it was compared by.
    if (info.field == Birthdate || intended == stored[info.field]) continue;
    out.push_back({info.field, entered[info.field], stored[info.field]});
  }
  return out;
}

QString storedDifferencesText(const std::vector<StoredDifference>& differences) {
  QStringList lines;
  // One line per difference, captioned with the field's translated name; an empty list gives an
  // empty string.
  for (const StoredDifference& d : differences)
    lines << QCoreApplication::translate("Messages", "%1 \"%2\" is stored as \"%3\"")
                 .arg(QCoreApplication::translate("ContactFieldsForm", fieldInfo(d.field).caption), d.entered, d.stored);
  return lines.join('\n');
}
