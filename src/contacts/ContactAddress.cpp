// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/ContactAddress.h"

#include <QRegularExpression>

namespace postal {

QString regionFromNotes(const QString& notes) {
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
  if (a.region.isEmpty()) a.region = regionFromNotes(f[Notes]);
  a.postcode = f[Zip].trimmed();
  a.country = f[Country].trimmed();
  return a;
}

PostalAddress postalAddressOf(const Contact& c, const QStringList& nameLines) {
  return postalAddressOf(c.fields, nameLines);
}

}  // namespace postal
