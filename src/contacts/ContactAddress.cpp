// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/ContactAddress.h"

#include <QRegularExpression>

namespace postal {

QString regionFromNotes(const QString& notes) {
  // Matches "Region:" at the start of the notes or after a semicolon and captures up to the next
  // semicolon, so "Gift; Region: New South Wales; x" gives "New South Wales"; without a match the
  // capture is empty.
  static const QRegularExpression region(QStringLiteral(R"((?:^|;)\s*Region:\s*([^;]*))"));
  return region.match(notes).captured(1).trimmed();
}

PostalAddress postalAddressOf(const ContactFields& f, const QStringList& nameLines) {
  PostalAddress a;
  a.nameLines = nameLines;
  a.street1 = f[FStreet].trimmed();
  a.street2 = f[SStreet].trimmed();
  a.city = f[City].trimmed();
  a.region = f[State].trimmed();
  // A State value, even two letters, wins; the notes are read only when State is blank.
  if (a.region.isEmpty()) a.region = regionFromNotes(f[Notes]);
  a.postcode = f[Zip].trimmed();
  a.country = f[Country].trimmed();
  return a;
}

bool namesOnlyOrganisation(const Contact& c) {
  const QString organisation = c.organisation.simplified();
  // An empty organisation never counts, so a contact with only a last name is not mistaken for a
  // company.
  return !organisation.isEmpty() && c[FName].trimmed().isEmpty() && c[MiddleInit].trimmed().isEmpty() &&
         c[LName].simplified().compare(organisation, Qt::CaseInsensitive) == 0;
}

QString nameLineOf(const Contact& c, const QString& name) {
  if (namesOnlyOrganisation(c)) return {};
  QString line = name.trimmed();
  const QString prefix = c.namePrefix.simplified(), suffix = c.nameSuffix.simplified();
  // A name that already carries them (typed so into a field) does not get them twice.
  if (!prefix.isEmpty() && !line.startsWith(prefix, Qt::CaseInsensitive)) line = prefix + u' ' + line;
  if (!suffix.isEmpty() && !line.endsWith(suffix, Qt::CaseInsensitive)) line = line + u' ' + suffix;
  // With an empty name the prefix leaves "Dr. ", which this trims to "Dr.".
  return line.trimmed();
}

PostalAddress postalAddressOf(const Contact& c, const QStringList& nameLines) {
  PostalAddress a = postalAddressOf(c.fields, nameLines);
  a.organisation = c.organisation.simplified();
  // Only the first name line gets the prefix and suffix; for an organisation-only contact it
  // becomes empty.
  if (!a.nameLines.isEmpty()) a.nameLines[0] = nameLineOf(c, a.nameLines[0]);
  // When every name line is blank, the block gets no name lines rather than an empty one.
  if (a.nameLines.join(QString()).trimmed().isEmpty()) a.nameLines.clear();
  return a;
}

}  // namespace postal
