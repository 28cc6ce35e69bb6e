// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/AddressLines.h"

#include "contacts/Countries.h"

#include <QRegularExpression>

namespace postal {
namespace {

// A postcode is a word with a digit in it, and perhaps a second such word or two capitals
// ("W11 2EU", "H3G 1P1", "1015 CJ"); town and region take what the line leaves them.
const QString kPostcode = QStringLiteral(R"((\S*\d\S*(?: (?:\S*\d\S*|[A-Z]{2}))?))");
const QString kWords = QStringLiteral("(.+?)");

// The line of a format as a pattern, and the parts its groups capture, in order.
QRegularExpression patternOf(const QString& formatLine, QString& parts) {
  QString pattern = "^";
  for (qsizetype i = 0; i < formatLine.size(); ++i) {
    if (formatLine[i] == u'%' && i + 1 < formatLine.size()) {
      const QChar part = formatLine[++i];
      pattern += part == u'Z' ? kPostcode : kWords;
      parts += part;
    } else if (formatLine[i].isSpace()) {
      pattern += "\\s+";
    } else {
      pattern += QRegularExpression::escape(QString(formatLine[i]));
    }
  }
  return QRegularExpression(pattern.replace("\\s+\\s+", "\\s+") + "$", QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

PostalAddress addressFromLines(const QStringList& written, const QString& homeCode) {
  QStringList lines;
  for (const QString& l : written)
    if (!l.trimmed().isEmpty()) lines << l.trimmed();
  PostalAddress a;
  const PostalFormat* dest = countryByCode(homeCode);
  if (lines.size() > 1) {
    if (const PostalFormat* named = recogniseCountry(lines.last())) {
      a.country = lines.takeLast();
      dest = named;
    }
  }
  if (dest) {
    const QString format = QString::fromUtf8(*dest->latinFormat ? dest->latinFormat : dest->format);
    QStringList below = format.section("%A", 1).split("%n", Qt::SkipEmptyParts);
    // From the bottom: a format line that does not match is a part this address leaves out.
    while (!below.isEmpty() && lines.size() > 1) {
      QString parts;
      const QRegularExpressionMatch m = patternOf(below.takeLast().trimmed(), parts).match(lines.last());
      if (parts.isEmpty() || !m.hasMatch()) continue;
      lines.removeLast();
      for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString value = m.captured(int(i) + 1).trimmed();
        switch (parts[i].toLatin1()) {
          case 'C': a.city = value; break;
          case 'S': a.region = value; break;
          case 'Z': a.postcode = value; break;
          default: break;
        }
      }
    }
  }
  // Nothing matched: the last line under the street is still the town's.
  if (a.city.isEmpty() && a.postcode.isEmpty() && lines.size() > 1) a.city = lines.takeLast();
  if (!lines.isEmpty()) a.street1 = lines.takeFirst();
  a.street2 = lines.join(", ");
  return a;
}

}  // namespace postal
