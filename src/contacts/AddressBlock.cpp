// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/AddressBlock.h"

#include "contacts/Countries.h"

#include <QHash>

#include <functional>

namespace postal {
namespace {

// Where the table does not know the country: the source's international form, with the
// region and postcode a person may have written kept rather than lost.
constexpr const char* kUnknownCountryFormat = "%N%n%O%n%A%n%C %S %Z";
constexpr const char* kUnknownCountryUpper = "C";

struct Token {
  char field = 0;  // the format letter, or 0 for literal text
  QString text;
};

std::vector<Token> parse(const QString& line) {
  std::vector<Token> out;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == u'%' && i + 1 < line.size()) {
      out.push_back({char(line[i + 1].toLatin1()), {}});
      ++i;
    } else {
      if (out.empty() || out.back().field) out.push_back({});
      out.back().text += line[i];
    }
  }
  return out;
}

// The lines of a format as tokens, parsed once per format.
const std::vector<std::vector<Token>>& tokensOf(const char* format) {
  thread_local QHash<const char*, std::vector<std::vector<Token>>> parsed;
  auto it = parsed.find(format);
  if (it == parsed.end()) {
    std::vector<std::vector<Token>> lines;
    for (const QString& line : QString::fromUtf8(format).split(QLatin1String("%n"))) lines.push_back(parse(line));
    it = parsed.insert(format, std::move(lines));
  }
  return *it;
}

// Written in Latin letters: no letter of another script (Japanese, Chinese, Korean, ...).
bool inLatinLetters(const PostalAddress& a) {
  QStringList parts = a.nameLines;
  parts << a.organisation << a.street1 << a.street2 << a.city << a.region;
  for (const QString& part : parts)
    for (QChar c : part)
      if (c.isLetter() && c.script() != QChar::Script_Latin && c.script() != QChar::Script_Common &&
          c.script() != QChar::Script_Inherited)
        return false;
  return true;
}

bool formatHas(const QString& format, char field) { return format.contains(QString('%') + QChar::fromLatin1(field)); }

// The text of one line of the format, or nothing when every part on it is empty. A literal
// before the first part or after the last goes with that part ("CH-%Z"); between two parts
// the literal just before the later one separates them, so an empty part takes its own
// separator with it ("%C, %S %Z" without a region is "town postcode").
QString lineText(const std::vector<Token>& tokens, const std::function<QString(char)>& value) {
  int firstField = -1, lastField = -1;
  for (int i = 0; i < int(tokens.size()); ++i)
    if (tokens[i].field) {
      if (firstField < 0) firstField = i;
      lastField = i;
    }
  if (firstField < 0) {  // text alone on its line ("ÅLAND")
    QString all;
    for (const Token& t : tokens) all += t.text;
    return all;
  }
  QString out;
  bool any = false;
  for (int i = firstField; i <= lastField; ++i) {
    if (!tokens[i].field) continue;
    const QString v = value(tokens[i].field);
    if (v.isEmpty()) continue;
    if (!any && i == firstField)
      for (int j = 0; j < i; ++j) out += tokens[j].text;
    if (any && i > 0 && !tokens[i - 1].field) out += tokens[i - 1].text;
    out += v;
    any = true;
  }
  if (!any) return {};
  if (!value(tokens[lastField].field).isEmpty())
    for (int j = lastField + 1; j < int(tokens.size()); ++j) out += tokens[j].text;
  return out;
}

}  // namespace

QStringList AddressBlock::texts() const {
  QStringList out;
  for (const Line& l : lines) out << l.text;
  return out;
}

QStringList AddressBlock::texts(Kind kind) const {
  QStringList out;
  for (const Line& l : lines)
    if (l.kind == kind) out << l.text;
  return out;
}

QString AddressBlock::countryLine() const {
  const QStringList country = texts(Kind::Country);
  return country.isEmpty() ? QString() : country.first();
}

const PostalFormat* destinationOf(const PostalAddress& address, const QString& homeCode) {
  const QString written = address.country.trimmed();
  if (written.isEmpty()) {
    const PostalFormat* home = countryByCode(homeCode);
    return home ? home : countryByCode(QString::fromLatin1(kUnitedStates));
  }
  return recogniseCountry(written);
}

bool withinUnitedStates(const PostalAddress& address, const QString& homeCode) {
  if (homeCode.compare(QLatin1String(kUnitedStates), Qt::CaseInsensitive) != 0) return false;
  const PostalFormat* dest = destinationOf(address, homeCode);
  return dest && QLatin1String(dest->code) == QLatin1String(kUnitedStates);
}

AddressBlock addressBlock(const PostalAddress& address, const QString& homeCode) {
  const PostalFormat* home = countryByCode(homeCode);
  if (!home) home = countryByCode(QString::fromLatin1(kUnitedStates));
  const PostalFormat* dest = destinationOf(address, homeCode);
  AddressBlock block;
  block.usDomestic = dest == home && QLatin1String(dest->code) == QLatin1String(kUnitedStates);

  const char* formatText = kUnknownCountryFormat;
  QString upper = QString::fromLatin1(kUnknownCountryUpper);
  if (dest) {
    const bool latin = *dest->latinFormat && inLatinLetters(address);
    formatText = latin ? dest->latinFormat : dest->format;
    upper = QString::fromLatin1(dest->upper);
  }
  const QString format = QString::fromUtf8(formatText);

  QStringList streets;
  for (const QString& s : {address.street1, address.street2})
    if (!s.trimmed().isEmpty()) streets << s.trimmed();
  QString city = address.city.trimmed(), region = address.region.trimmed();
  // A town the country's block has no place for is not dropped: it stands for the region
  // where the region is empty, else it ends the street lines (a Japanese ward), unless the
  // block already prints it ("GIBRALTAR", "SINGAPORE %Z").
  if (!city.isEmpty() && !formatHas(format, 'C')) {
    if (formatHas(format, 'S') && region.isEmpty()) region = city;
    else if (!format.contains(city, Qt::CaseInsensitive) &&
             (!dest || city.compare(QString::fromUtf8(dest->postalName), Qt::CaseInsensitive) != 0))
      streets << city;
    city.clear();
  }
  const QString nameText = address.nameLines.join(u'\n').trimmed();
  auto value = [&](char field) -> QString {
    QString v;
    switch (field) {
      case 'N': v = nameText; break;
      case 'O': v = address.organisation.trimmed(); break;
      case 'A': v = streets.join(u'\n'); break;
      case 'C': v = city; break;
      case 'S': v = region; break;
      case 'Z': v = address.postcode.trimmed(); break;
      default: break;  // sorting codes and districts: no field holds them
    }
    return upper.contains(QChar::fromLatin1(field)) ? v.toUpper() : v;
  };

  for (const std::vector<Token>& tokens : tokensOf(formatText)) {
    const QString text = lineText(tokens, value);
    if (text.trimmed().isEmpty()) continue;
    AddressBlock::Kind kind = AddressBlock::Kind::Address;
    char part = 0;
    for (const Token& t : tokens) {
      if (t.field == 'N') kind = AddressBlock::Kind::Name;
      if (t.field == 'O') kind = AddressBlock::Kind::Organisation;
      if (t.field == 'A') part = 'A';
      if (t.field && !part && !value(t.field).isEmpty()) part = t.field;
    }
    for (const QString& line : text.split(u'\n'))
      if (!line.trimmed().isEmpty()) block.lines.push_back({kind, line.trimmed(), part});
  }
  if (dest != home) {
    const QString country = dest ? QString::fromUtf8(dest->postalName) : address.country.trimmed().toUpper();
    block.lines.push_back({AddressBlock::Kind::Country, country, 0});
  }
  return block;
}

}  // namespace postal
