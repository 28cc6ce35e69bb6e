// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/CountryBlockReader.h"

#include "contacts/PostalFormat.h"

#include <QRegularExpression>
#include <optional>
#include <QStringList>

#include <algorithm>

namespace capture {
namespace {

// The parts a typed line below the street can hold, as letters of the format: the town (C),
// the region (S) and the postcode (Z). A district or sorting code has no field of its own and
// stays with the street lines.
bool isLinePart(QChar c) { return c == u'C' || c == u'S' || c == u'Z'; }

// The format's lines below the street, each as its parts in order ("ZC", "CSZ", "C" and "Z").
std::vector<QString> linesBelowStreet(const postal::PostalFormat& country) {
  const QString format = QString::fromUtf8(*country.latinFormat ? country.latinFormat : country.format);
  const QStringList lines = format.split(QStringLiteral("%n"));
  std::vector<QString> below;
  bool afterStreet = false;
  for (const QString& line : lines) {
    if (line.contains(QStringLiteral("%A"))) {
      afterStreet = true;
      continue;
    }
    QString parts;
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
      if (line[i] == u'%' && isLinePart(line[i + 1])) parts += line[i + 1];
    if (afterStreet && !parts.isEmpty()) below.push_back(parts);
  }
  return below;
}

bool hasDigit(QStringView word) {
  return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

bool isLettersOnly(QStringView word) {
  return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}

// A postcode of one word (10115, 2000, 00-950, D-10115): three characters or more, a digit
// among them. "Dublin 2" ends in a district number, not a postcode.
bool isPostcodeWord(QStringView word) { return word.size() >= 3 && word.size() <= 10 && hasDigit(word); }

// The halves of a two-word postcode (M5H 2N2, W11 2EU, SW1A 1AA, D02 X285).
bool isPostcodeHalf(QStringView word) {
  return word.size() >= 2 && word.size() <= 4 && hasDigit(word) &&
         std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A region written as a code: ON, TO, NSW.
bool isRegionCode(QStringView word) { return word.size() <= 3 && isLettersOnly(word); }

struct LineParts {
  QString city, region, postcode;
};

// One typed line read by one format line's parts; nothing when the line lacks a part the
// format puts at its ends (a postcode, where it stands alone).
std::optional<LineParts> readLine(const QString& line, QStringView parts) {
  static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
  QStringList w = line.split(separators, Qt::SkipEmptyParts);
  LineParts read;
  if (parts == u"Z") {
    // A line of its own: the whole line is the postcode, or a town written beside it
    // ("LONDON W11 2EU").
    const bool whole = (w.size() == 1 && isPostcodeWord(w[0])) ||
                       (w.size() == 2 && isPostcodeHalf(w[0]) && isPostcodeHalf(w[1]));
    if (!whole) return readLine(line, u"CZ");
    read.postcode = w.join(u' ');
    return read;
  }
  qsizetype b = 0, e = w.size();
  const qsizetype city = parts.indexOf(u'C');
  const QStringView before = city < 0 ? QStringView() : parts.left(city);
  const QStringView after = city < 0 ? parts : parts.mid(city + 1);
  if (before.startsWith(u'Z')) {
    if (b >= e || !isPostcodeWord(w[b])) return std::nullopt;
    read.postcode = w[b++];
  }
  // From the end: the postcode, then the region before it.
  for (qsizetype i = after.size(); i-- > 0;) {
    if (after[i] == u'Z') {
      if (e - b >= 2 && isPostcodeHalf(w[e - 2]) && isPostcodeHalf(w[e - 1])) {
        read.postcode = w[e - 2] + u' ' + w[e - 1];
        e -= 2;
      } else if (e > b && isPostcodeWord(w[e - 1])) {
        read.postcode = w[--e];
      } else {
        return std::nullopt;
      }
    } else if (after[i] == u'S' && e - b >= 2 && isRegionCode(w[e - 1])) {
      read.region = w[--e];
    }
  }
  if (city >= 0) {
    read.city = QStringList(w.mid(b, e - b)).join(u' ');
    // A street line is not a town ("12 High Street" above "LONDON").
    if (read.city.isEmpty() || (parts == u"C" && read.city[0].isDigit())) return std::nullopt;
  } else if (b < e) {
    // Words left over where the format has no town: a town written beside the postcode.
    read.city = QStringList(w.mid(b, e - b)).join(u' ');
  }
  return read;
}

}  // namespace

void readCountryBlock(const std::vector<QString>& lines, const postal::PostalFormat& country, ContactFields& out) {
  const std::vector<QString> formatLines = linesBelowStreet(country);
  std::size_t end = lines.size();
  LineParts found;
  // From the bottom up; the top line is always the street.
  for (std::size_t f = formatLines.size(); f-- > 0 && end > 1;) {
    const QString& parts = formatLines[f];
    const bool filled = (!parts.contains(u'C') || !found.city.isEmpty()) && (!parts.contains(u'Z') || !found.postcode.isEmpty());
    if (filled) continue;
    const auto read = readLine(lines[end - 1], parts);
    if (!read) continue;
    --end;
    if (found.city.isEmpty()) found.city = read->city;
    if (found.region.isEmpty()) found.region = read->region;
    if (found.postcode.isEmpty()) found.postcode = read->postcode;
  }
  // No line in the country's shape: the line above the country is the town.
  if (end == lines.size() && lines.size() > 1) found.city = lines[--end];
  if (end > 0) {
    out[FStreet] = lines[end - 1];
    out[SStreet] = QStringList(lines.begin(), lines.begin() + qsizetype(end - 1)).join(QStringLiteral(", "));
  }
  out[City] = found.city;
  out[State] = found.region;
  out[Zip] = found.postcode;
}

}  // namespace capture
