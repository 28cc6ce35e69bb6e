#include "capture/AddressParser.h"

#include "capture/StreetSuffixes.h"
#include "core/Platform.h"
#include "core/Text.h"

#include <QRegularExpression>

#include <algorithm>

using namespace text;

namespace capture {
namespace {

// Titles taken out of the name wherever they stand, then those taken only from its start
// (each with the text its start is tested for).
constexpr const char* kTitles[] = {"Mrs.", "Mr.", "Ms.", "Dr.", "Miss "};
struct LeadingTitle {
  const char* title;
  const char* test;
};
constexpr LeadingTitle kLeadingTitles[] = {{"Mrs", "Mrs"}, {"Miss", "Miss "}, {"Mr", "Mr"}, {"Ms", "Ms"}, {"Dr", "Dr "}};

// The name text the first name is read from: the first 18 characters, without titles.
QString nameText(const QString& line1) {
  QString n = left(line1, 18);
  for (const char* t : kTitles) n.remove(QLatin1String(t));
  for (const LeadingTitle& t : kLeadingTitles)
    if (n.startsWith(QLatin1String(t.test))) n.remove(QLatin1String(t.title));
  return ltrim(n);
}

// Line 1 trimmed and without the title it starts with, so that a title never becomes part
// of the last name ("Mr. John Smith" is John Smith, not John / John Smith).
QString untitledName(const QString& line1) {
  QString f = trim(line1);
  for (bool again = true; again;) {
    again = false;
    for (const char* t : kTitles)
      if (f.startsWith(QLatin1String(t))) {
        f = ltrim(f.mid(qsizetype(qstrlen(t))));
        again = true;
      }
  }
  for (const LeadingTitle& t : kLeadingTitles)
    if (f.startsWith(QLatin1String(t.test))) f = ltrim(f.mid(qsizetype(qstrlen(t.title))));
  return f;
}

// The last letter from A to z standing alone (" Q " or " Q. ") from position 3 on; the
// punctuation between Z and a reads as no initial.
QString middleInitial(const QString& f) {
  QString mi;
  for (char16_t c = u'A'; c <= u'z'; ++c) {
    const QString letter(QChar{c});
    if (instr(f, " " + letter + ". ", 3) || instr(f, " " + letter + " ", 3))
      mi = (c >= u'[' && c <= u'`') ? QString() : letter;
  }
  return mi;
}

void readName(const QString& line1, ContactFields& out) {
  const QString n = nameText(line1);
  // A name text without a blank (a title and one word, as "Mr. Smith") has no first name.
  const qsizetype blank = instr(n, " ");
  out[FName] = blank ? trim(left(n, blank - 1)) : QString();
  const QString f = untitledName(line1);
  out[MiddleInit] = middleInitial(f);
  QString last = right(f, f.size() - out[FName].size() - out[MiddleInit].size());
  last.remove(u'.');
  if (mid(last, 2, 1) == " ") last = mid(last, 3);
  out[LName] = trim(last);
}

// Position (1-based) of key ignoring case from start, as a whole word: the suffix must end
// there, so " st" is not found in " Stanley". 0 when absent.
qsizetype findSuffixWord(const QString& s, const StreetSuffix& row) {
  const QString key = QString::fromLatin1(row.key);
  for (qsizetype from = row.keyStart; from <= s.size();) {
    const qsizetype at = s.indexOf(key, from - 1, Qt::CaseInsensitive);
    if (at < 0) return 0;
    const qsizetype after = at + row.addedLength;
    if (after >= s.size() || s[after] == u' ') return at + 1;
    from = at + 2;
  }
  return 0;
}

// The cut length of the undotted street line: where street 1 ends. Nothing when the line
// is not cut (or when a rule finds nowhere to cut it).
std::optional<qsizetype> streetCut(const QString& s) {
  // A comma at position 6 or later ends the street; one only nearer the start is ignored.
  if (const qsizetype comma = instr(s, ",", 6)) return comma - 1;
  for (const StreetSuffix& row : kStreetSuffixes) {
    bool hit = false;
    for (const char* test : row.tests)
      if (test && instr(s, QString::fromLatin1(test), row.testStart)) hit = true;
    if (!hit) continue;
    if (const qsizetype at = findSuffixWord(s, row)) return at + row.addedLength;
    return std::nullopt;  // the row decides; without its key where it belongs, no cut
  }
  const bool allApts = instr(s, " APT", 10) && instr(s, " Apt", 10) && instr(s, " apt", 10);
  if (s.contains(QLatin1String(" #")) && !allApts) {
    if (const qsizetype hash = instr(s, "#", 6)) return hash - 2;
  }
  return std::nullopt;
}

// What follows the first `count` characters of the undotted line in the dotted one.
QString afterUndotted(const QString& dotted, qsizetype count) {
  qsizetype i = 0;
  for (qsizetype seen = 0; i < dotted.size() && seen < count; ++i)
    if (dotted[i] != u'.') ++seen;
  return dotted.mid(i);
}

bool looksLikeSecondStreet(const QString& line3) {
  constexpr const char* kUnitWords[] = {"#", "SUITE", "STE", "UNIT", "APT", "Suite", "Ste", "Unit", "Apt"};
  for (const char* w : kUnitWords)
    if (line3.contains(QLatin1String(w))) return true;
  return false;
}

// Street lines; answers the city line, or nothing when line 2 is not a street line.
std::optional<QString> readStreets(const std::array<QString, 5>& lines, ContactFields& out) {
  const QString o = trim(lines[1]);
  QString s = o;
  s.remove(u'.');
  if (s.isEmpty()) return std::nullopt;
  const bool digit = s[0] >= u'0' && s[0] <= u'9';
  if (!s.startsWith(QLatin1String("PO B")) && !digit) return std::nullopt;
  const auto cut = streetCut(s);
  out[FStreet] = trim(cut ? left(s, *cut) : s);
  // The rest of line 2 as typed: what the cut left over, dots and commas taken out.
  QString rest = afterUndotted(o, cut ? std::min(*cut, s.size()) : s.size());
  rest.remove(u',');
  rest.remove(u'.');
  rest = trim(rest);
  if (looksLikeSecondStreet(lines[2]) && rest.isEmpty() && lines[2].size() < 12) {
    out[SStreet] = trim(lines[2]);
    return lines[3];
  }
  out[SStreet] = rest;
  return lines[2];
}

// "City[,] ST[,] 12345[-6789]" read from the right.
std::optional<CityLine> cityFromTheRight(const QString& line) {
  static const QRegularExpression shape(QStringLiteral("^(.*?)[ ,]*(?:^|[ ,])([A-Za-z]{2}),? +([0-9]{5}(?:-[0-9]{4})?)$"));
  const auto m = shape.match(trim(line));
  if (!m.hasMatch()) return std::nullopt;
  return CityLine{trim(m.captured(1)), m.captured(2), m.captured(3), true};
}

}  // namespace

CityLine parseCityLine(const QString& line) {
  if (auto read = cityFromTheRight(line)) return *read;
  // Any other line by position: the city from the left, the state and zip from the right.
  const QString c = left(line, 16);
  if (c.size() < 12) return {};
  CityLine out;
  out.read = true;
  const qsizetype end = c.contains(u',') ? instr(c, ",", 3) : instr(c, " ", 5);
  out.city = end ? trim(left(c, end - 1)) : QString();  // nowhere to end it: no city
  const QString t = right(line, 15);
  out.state = trim(t.contains(u',') ? mid(t, instr(t, ",") + 2, 2) : mid(t, instr(t, " ") + 1, 2));
  const QString z = right(line, 10);
  out.zip = trim(z.contains(u'-') ? z : right(z, 5));
  return out;
}

ParsedAddress parseTypedAddress(const std::array<QString, 5>& lines) {
  ParsedAddress parsed;
  if (std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.isEmpty(); })) return parsed;
  if (!lines[0].isEmpty()) {
    if (!lines[0].contains(u' ')) {
      parsed.refused = true;
      return parsed;
    }
    readName(lines[0], parsed.fields);
  }
  const auto cityLine = readStreets(lines, parsed.fields);
  if (!cityLine) return parsed;
  const CityLine c = parseCityLine(*cityLine);
  if (c.read) {
    parsed.fields[City] = c.city;
    parsed.fields[State] = c.state;
    parsed.fields[Zip] = c.zip;
  }
  return parsed;
}

std::optional<ContactFields> addressForNewContact(const std::array<QString, 5>& lines, Platform& platform) {
  const ParsedAddress parsed = parseTypedAddress(lines);
  if (parsed.refused) {
    platform.beep();
    platform.messageBox(kLine1NeedsSpace, mb::OK, kIncorrectEntryTitle);
    return std::nullopt;
  }
  return parsed.fields;
}

}  // namespace capture
