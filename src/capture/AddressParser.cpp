// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/AddressParser.h"

#include "capture/CountryBlockReader.h"
#include "contacts/Countries.h"
#include "contacts/PostalWords.h"
#include "contacts/StateCodes.h"
#include "core/Platform.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace capture {
namespace {

constexpr std::string_view kTitles[] = {"Mr", "Mrs", "Ms", "Miss", "Mx", "Dr", "Prof", "Rev"};

template <std::size_t N>
bool oneOf(QStringView word, const std::string_view (&words)[N]) {
  return std::any_of(std::begin(words), std::end(words), [&](std::string_view w) {
    return word.compare(QLatin1String(w.data(), qsizetype(w.size())), Qt::CaseInsensitive) == 0;
  });
}

bool isTitle(QStringView word) { return oneOf(word.endsWith(u'.') ? word.chopped(1) : word, kTitles); }

bool isInitial(const QString& word) {
  const bool letter = !word.isEmpty() && word[0].isLetter() && word[0].unicode() < 128;
  return letter && (word.size() == 1 || (word.size() == 2 && word[1] == u'.'));
}

bool hasDigit(QStringView word) {
  return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

bool startsWithDigit(const QString& line) { return !line.isEmpty() && line[0].isDigit(); }

QStringList wordsOf(const QString& line) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return line.split(blanks, Qt::SkipEmptyParts);
}

// Line 1: titles (also joined, as "Mr. and Mrs.") are left out wherever the name starts;
// the first word is the first name, a lone letter after it the initial, the rest the last
// name. One word alone is a last name.
void readName(const QString& line1, ContactFields& out) {
  QStringList words = wordsOf(line1);
  while (!words.isEmpty()) {
    const bool joined = words.size() > 1 && (words[0].compare(u"and", Qt::CaseInsensitive) == 0 || words[0] == u"&") &&
                        isTitle(words[1]);
    if (!isTitle(words[0]) && !joined) break;
    words.removeFirst();
  }
  if (words.isEmpty()) return;
  if (words.size() > 1) out[FName] = words.takeFirst();
  for (qsizetype i = 0; i + 1 < words.size(); ++i)
    if (isInitial(words[i])) {
      out[MiddleInit] = words.takeAt(i).left(1);
      break;
    }
  QStringList last;
  for (QString& word : words)
    if (!word.remove(u'.').isEmpty()) last << word;
  out[LName] = last.join(u' ');
}

// "P.O.Box 460", "po box 77", "P O Box 12", "Post Office Box 5", "Box # 63".
bool isBoxLine(const QString& line) {
  static const QRegularExpression box(QStringLiteral("^(?:p\\s*\\.?\\s*o\\s*\\.?\\s*box|post\\s+office\\s+box|box)\\b\\s*\\S"),
                                      QRegularExpression::CaseInsensitiveOption);
  return box.match(line).hasMatch();
}

// The box as the Postal Service writes it: the dotted and spaced forms of "PO" become "PO".
QString standardBox(const QString& line) {
  static const QRegularExpression po(QStringLiteral("^p\\s*\\.?\\s*o\\s*\\.?\\s*box\\b\\s*"),
                                     QRegularExpression::CaseInsensitiveOption);
  const auto m = po.match(line);
  QString out = m.hasMatch() ? "PO Box " + line.mid(m.capturedEnd()) : line;
  return out.remove(u'.').simplified();
}

// Where the unit ("Apt 2", "Ste 4800", "#5", "25th Flr") starts among the words, from
// `from` on; -1 when there is none. A number sign after a numbered word ("Route # A",
// "Box # 63") belongs to that word.
qsizetype unitStart(const QStringList& w, qsizetype from) {
  static const QRegularExpression ordinal(QStringLiteral("^\\d+(?:st|nd|rd|th)$"), QRegularExpression::CaseInsensitiveOption);
  for (qsizetype i = from; i < w.size(); ++i) {
    const bool more = i + 1 < w.size();
    const bool afterNumbered = i > 0 && oneOf(w[i - 1], kNumberedWords);
    if (w[i].startsWith(u'#') && !afterNumbered && (w[i].size() > 1 || more)) return i;
    if (oneOf(w[i], kUnitWords) && more && !oneOf(w[i + 1], kStreetSuffixes)) return i;
    if (more && ordinal.match(w[i]).hasMatch() && oneOf(w[i + 1], kFloorWords)) return i;
  }
  return -1;
}

bool isUnitLine(const QString& line) { return unitStart(wordsOf(QString(line).remove(u'.')), 0) == 0; }

bool isCareOfLine(const QString& line) {
  static const QRegularExpression careOf(QStringLiteral("^(?:c\\s*/\\s*o|care\\s+of|attn|attention)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  return careOf.match(line).hasMatch();
}

// The street line's two parts: the street with its directions and route numbers, and the
// unit or whatever else follows the street's suffix.
std::pair<QString, QString> splitStreet(const QString& line) {
  if (isBoxLine(line)) return {standardBox(line), {}};
  QString undotted = line;
  undotted.remove(u'.').replace(u',', u' ');
  const QStringList w = wordsOf(undotted);
  // A house number and a street name come before the unit or the suffix.
  qsizetype cut = unitStart(w, 2);
  if (cut < 0) {
    qsizetype suffix = -1;
    for (qsizetype i = 2; i < w.size(); ++i)
      if (oneOf(w[i], kStreetSuffixes)) suffix = i;
    if (suffix >= 0) {
      const bool numbered = oneOf(w[suffix], kNumberedWords);
      qsizetype i = suffix + 1;
      auto belongs = [&](const QString& word) {
        if (oneOf(word, kDirections)) return true;
        return numbered && (word == u"#" || word.compare(u"No", Qt::CaseInsensitive) == 0 || hasDigit(word) ||
                            word.size() == 1);
      };
      while (i < w.size() && belongs(w[i])) ++i;
      if (i < w.size()) cut = i;
    }
  }
  if (cut < 0) return {w.join(u' '), {}};
  return {w.mid(0, cut).join(u' '), w.mid(cut).join(u' ')};
}

struct CityLine {
  QString city, state, zip, country;
  bool stateAndZip() const { return !state.isEmpty() && !zip.isEmpty(); }
  bool stateOrZip() const { return !state.isEmpty() || !zip.isEmpty(); }
};

const QRegularExpression& countryPattern() {
  static const QRegularExpression country(QStringLiteral("(?:^|[\\s,]+)(U\\.?S\\.?A\\.?|United States(?: of America)?)$"),
                                          QRegularExpression::CaseInsensitiveOption);
  return country;
}

QString countryName(const QString& typed) { return typed.size() <= 6 ? QStringLiteral("USA") : QStringLiteral("United States"); }

QString trimSeparators(QString s) {
  while (!s.isEmpty() && (s.back() == u',' || s.back() == u' ')) s.chop(1);
  while (!s.isEmpty() && (s.front() == u',' || s.front() == u' ')) s.remove(0, 1);
  return s;
}

// "City[,] ST[,] 12345[-6789] [USA]" read from its end. The state is a known code or a
// state's name; the ZIP 5 digits or 9 (written as ZIP+4). Whatever stands before is the city.
CityLine readCityLine(QString h) {
  static const QRegularExpression zip(QStringLiteral("(?:^|[\\s,]+)(\\d{5})(?:-?(\\d{4}))?$"));
  CityLine c;
  if (const auto m = countryPattern().match(h); m.hasMatch() && m.capturedStart() > 0) {
    c.country = countryName(m.captured(1));
    h.truncate(m.capturedStart());
  }
  if (const auto m = zip.match(h); m.hasMatch()) {
    c.zip = m.captured(1) + (m.hasCaptured(2) ? "-" + m.captured(2) : QString());
    h.truncate(m.capturedStart());
  }
  h = trimSeparators(h);
  const qsizetype lastBreak = std::max(h.lastIndexOf(u' '), h.lastIndexOf(u','));
  if (const QString code = h.mid(lastBreak + 1).remove(u'.'); lastBreak > 0 && isStateCode(code)) {
    c.state = code.toUpper();
    h.truncate(lastBreak);
  } else {
    // A state written in full: the longest name that ends the line.
    for (qsizetype p = 1; p < h.size(); ++p) {
      if (h[p] != u' ' && h[p] != u',') continue;
      if (const QString code = stateCodeForName(trimSeparators(h.mid(p))); !code.isEmpty()) {
        c.state = code;
        h.truncate(p);
        break;
      }
    }
  }
  c.city = trimSeparators(h);
  return c;
}

// A line shaped as a last line: a city that is no street, box or unit, and a state or ZIP.
std::optional<CityLine> asLastLine(const QString& line) {
  CityLine c = readCityLine(line);
  if (c.city.isEmpty() || !c.stateOrZip() || startsWithDigit(c.city) || isBoxLine(c.city) || isUnitLine(c.city))
    return std::nullopt;
  return c;
}

// The street line among lines [0, end): the first with a house number or box; else the
// first or last other line that is not a c/o or unit line.
std::optional<std::size_t> streetLine(const std::vector<QString>& lines, std::size_t end, bool preferLast) {
  for (std::size_t i = 0; i < end; ++i)
    if (isBoxLine(lines[i]) || (startsWithDigit(lines[i]) && !isUnitLine(lines[i]))) return i;
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < end; ++i) {
    if (isCareOfLine(lines[i]) || isUnitLine(lines[i])) continue;
    found = i;
    if (!preferLast) break;
  }
  return found;
}

// The country a block is read for when its last line names one other than the United States:
// with home in the United States, a state's name or code ("Georgia", "CA") stays a state.
const postal::PostalFormat* namedForeignCountry(const QString& lastLine, const QString& homeCode) {
  const postal::PostalFormat* country = postal::recogniseCountry(lastLine);
  if (!country || country->code == QLatin1String(postal::kUnitedStates)) return nullptr;
  const bool stateToo = isStateCode(lastLine) || !stateCodeForName(lastLine).isEmpty();
  return homeCode == QLatin1String(postal::kUnitedStates) && stateToo ? nullptr : country;
}

// A block in another country's shape: a last line naming that country, or no country named
// and home elsewhere. Nothing when the block is read the United States' way.
bool readForeignBlock(const std::array<QString, 5>& typed, const QString& homeCode, ContactFields& out) {
  std::vector<QString> lines;
  for (std::size_t i = 1; i < typed.size(); ++i)
    if (const QString line = typed[i].simplified(); !line.isEmpty()) lines.push_back(line);
  if (lines.empty()) return false;
  const postal::PostalFormat* country = namedForeignCountry(lines.back(), homeCode);
  if (country) {
    out[Country] = lines.back();
    lines.pop_back();
  } else {
    if (postal::recogniseCountry(lines.back())) return false;  // the United States, named
    country = postal::countryByCode(homeCode);
    if (!country || country->code == QLatin1String(postal::kUnitedStates)) return false;
  }
  readCountryBlock(lines, *country, out);
  return true;
}

void readAddressLines(const std::array<QString, 5>& typed, ContactFields& out) {
  std::vector<QString> lines;
  for (std::size_t i = 1; i < typed.size(); ++i) {
    const QString line = typed[i].simplified();
    if (line.isEmpty()) continue;
    if (const auto m = countryPattern().match(line); m.hasMatch() && m.capturedStart() == 0)
      out[Country] = countryName(line);  // a line of its own naming the country
    else
      lines.push_back(line);
  }
  // The last line by its shape, the lowest that has both a state and a ZIP, else either.
  std::optional<std::size_t> last;
  CityLine city;
  for (bool both : {true, false}) {
    for (std::size_t i = lines.size(); i-- > 0 && !last;)
      if (const auto c = asLastLine(lines[i]); c && (!both || c->stateAndZip())) {
        last = i;
        city = *c;
      }
  }
  std::optional<std::size_t> street = streetLine(lines, last.value_or(lines.size()), last.has_value());
  if (!last && street) {
    // No line has a last line's shape: the first plain line after the street is the city.
    for (std::size_t i = *street + 1; i < lines.size() && !last; ++i)
      if (!isUnitLine(lines[i]) && !isCareOfLine(lines[i])) {
        last = i;
        city.city = lines[i];
      }
  }
  QStringList second;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == last) continue;
    if (i != street) {
      second << lines[i];
      continue;
    }
    const auto [first, rest] = splitStreet(lines[i]);
    out[FStreet] = first;
    if (!rest.isEmpty()) second << rest;
  }
  out[SStreet] = second.join(QStringLiteral(", "));
  out[City] = city.city;
  out[State] = city.state;
  out[Zip] = city.zip;
  if (!city.country.isEmpty()) out[Country] = city.country;
}

// The postal abbreviations from the end of the text towards its start, until it fits.
QString abbreviated(const QString& text, qsizetype width) {
  QStringList words = text.split(u' ');
  for (qsizetype i = words.size(); i-- > 0 && words.join(u' ').size() > width;) {
    QString& word = words[i];
    const bool comma = word.endsWith(u',');
    const QStringView bare = comma ? QStringView(word).chopped(1) : QStringView(word);
    for (const StandardAbbreviation& a : kStandardAbbreviations) {
      if (bare.compare(QLatin1String(a.word.data(), qsizetype(a.word.size())), Qt::CaseInsensitive) != 0) continue;
      QString shortWord = QString::fromLatin1(a.abbreviation.data(), qsizetype(a.abbreviation.size()));
      if (bare.size() > 1 && bare.toString() == bare.toString().toUpper()) shortWord = shortWord.toUpper();
      word = shortWord + (comma ? QStringLiteral(",") : QString());
      break;
    }
  }
  return words.join(u' ');
}

}  // namespace

ParsedAddress parseTypedAddress(const std::array<QString, 5>& lines, const QString& homeCode) {
  ParsedAddress parsed;
  if (std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.isEmpty(); })) return parsed;
  if (!lines[0].isEmpty()) {
    if (!lines[0].contains(u' ')) {
      parsed.refused = true;
      return parsed;
    }
    readName(lines[0], parsed.fields);
  }
  if (!readForeignBlock(lines, homeCode, parsed.fields)) readAddressLines(lines, parsed.fields);
  return parsed;
}

FittedAddress fitAddressToFields(const ContactFields& parts) {
  FittedAddress fitted{parts, {}};
  for (int f = 0; f < kContactFieldCount; ++f) {
    const auto field = ContactField(f);
    const int width = typedWidth(field);
    QString& value = fitted.fields[f];
    if (value.size() <= width) continue;
    if (field == FStreet || field == SStreet || field == City) value = abbreviated(value, width);
    if (value.size() > width) value = value.left(width).trimmed();
    fitted.shortened.push_back({field, parts[f]});
  }
  return fitted;
}

QString shortenedNames(const std::vector<ShortenedPart>& shortened) {
  QStringList names;
  for (const ShortenedPart& s : shortened) names << QString::fromLatin1(fieldInfo(s.field).caption).chopped(1);
  return names.join(QStringLiteral(", "));
}

std::optional<FittedAddress> addressForNewContact(const std::array<QString, 5>& lines, const QString& homeCode,
                                                 Platform& platform) {
  const ParsedAddress parsed = parseTypedAddress(lines, homeCode);
  if (parsed.refused) {
    platform.beep();
    platform.messageBox(kLine1NeedsSpace, mb::OK, kIncorrectEntryTitle);
    return std::nullopt;
  }
  FittedAddress fitted = fitAddressToFields(parsed.fields);
  if (!fitted.shortened.empty()) {
    QString parts;
    // The captions as the window shows them.
    for (const ShortenedPart& s : fitted.shortened)
      parts += u'\n' + QCoreApplication::translate("Messages", "%1 %2 (typed: %3)")
                   .arg(QCoreApplication::translate("ContactFieldsForm", fieldInfo(s.field).caption), fitted.fields[s.field], s.typed);
    const QString text = QCoreApplication::translate("Messages", "Some parts of the typed address are too long for their fields and "
                                                                 "were shortened:\n%1\n\nThe shortened fields are marked; check them "
                                                                 "before you save.")
                             .arg(parts);
    platform.messageBox(text, mb::OK | mb::Information, kShortenedTitle);
  }
  return fitted;
}

}  // namespace capture
