// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/Countries.h"

#include "contacts/PostalFormatTable.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace postal {
namespace {

// Names people write that are neither a country's English nor its own name, nor a code.
constexpr std::pair<const char*, const char*> kCommonNames[] = {
    {"UK", "GB"},          {"Great Britain", "GB"},  {"Britain", "GB"},         {"England", "GB"},
    {"Scotland", "GB"},    {"Wales", "GB"},          {"Northern Ireland", "GB"}, {"America", "US"},
    {"United States of America", "US"}, {"Holland", "NL"}, {"Republic of Ireland", "IE"}, {"Eire", "IE"},
    {"South Korea", "KR"}, {"Korea", "KR"},          {"Czechia", "CZ"},         {"Russia", "RU"},
    {"Vatican City", "VA"}, {"Ivory Coast", "CI"},   {"Burma", "MM"},           {"Swaziland", "SZ"},
};

// What is left of a written name to compare: letters and digits, case-folded, accents
// removed, words separated by one blank, a leading "the" dropped.
QString key(const QString& written) {
  const QString decomposed = written.normalized(QString::NormalizationForm_KD);
  QString out;
  out.reserve(decomposed.size());
  bool blank = false;
  for (QChar c : decomposed) {
    if (c.isMark() || c == u'.') continue;
    if (c.isLetterOrNumber()) {
      if (blank && !out.isEmpty()) out += u' ';
      blank = false;
      out += c.toCaseFolded();
    } else {
      blank = true;  // blanks, hyphens, commas, apostrophes
    }
  }
  if (out.startsWith(QLatin1String("the "))) out.remove(0, 4);
  return out;
}

struct Index {
  QHash<QString, const PostalFormat*> byKey;

  void add(const QString& name, const PostalFormat* row) {
    const QString k = key(name);
    if (!k.isEmpty() && !byKey.contains(k)) byKey.insert(k, row);
  }

  Index() {
    // Codes first, then English names, then each country's names in its own languages: a
    // name two countries share goes to the first that claims it.
    for (const PostalFormat& row : kPostalFormats) {
      add(QString::fromLatin1(row.code), &row);
      add(QString::fromLatin1(row.code3), &row);
    }
    for (const PostalFormat& row : kPostalFormats) {
      add(QString::fromUtf8(row.name), &row);
      add(QString::fromUtf8(row.postalName), &row);
      for (const QString& other : QString::fromUtf8(row.otherNames).split(u'~', Qt::SkipEmptyParts)) add(other, &row);
    }
    for (const auto& [name, code] : kCommonNames) add(QString::fromUtf8(name), countryByCode(QString::fromLatin1(code)));
    for (const PostalFormat& row : kPostalFormats) {
      const QLocale::Territory territory = QLocale::codeToTerritory(QString::fromLatin1(row.code));
      if (territory == QLocale::AnyTerritory) continue;
      for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, territory))
        add(locale.nativeTerritoryName(), &row);
    }
  }
};

}  // namespace

std::span<const PostalFormat> allCountries() { return kPostalFormats; }

const PostalFormat* countryByCode(const QString& code) {
  if (code.size() != 2) return nullptr;
  const QByteArray upper = code.toUpper().toLatin1();
  const auto it = std::lower_bound(kPostalFormats.begin(), kPostalFormats.end(), upper,
                                   [](const PostalFormat& row, const QByteArray& c) { return c > row.code; });
  return it != kPostalFormats.end() && upper == it->code ? &*it : nullptr;
}

const PostalFormat* recogniseCountry(const QString& written) {
  static const Index index;
  // A list prints the same few countries thousands of times: each text is read once.
  thread_local QHash<QString, const PostalFormat*> seen;
  const auto it = seen.constFind(written);
  if (it != seen.constEnd()) return *it;
  if (seen.size() > 4096) seen.clear();
  return *seen.insert(written, index.byKey.value(key(written), nullptr));
}

QString defaultHomeCountry(const QLocale& locale) {
  const QString code = QLocale::territoryToCode(locale.territory());
  return countryByCode(code) ? code.toUpper() : QString::fromLatin1(kUnitedStates);
}

}  // namespace postal
