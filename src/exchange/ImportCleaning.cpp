// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ImportCleaning.h"

#include "contacts/CodePage.h"
#include "contacts/PostalWords.h"
#include "contacts/PhoneTidy.h"
#include "contacts/StateCodes.h"
#include "core/Text.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace importing {
namespace {

bool allDigits(QStringView s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool hasDigit(const QString& s) {
  for (QChar c : s)
    if (c >= u'0' && c <= u'9') return true;
  return false;
}

// "#" in the pattern stands for one digit; everything else for itself; the whole text must match.
bool matchesPattern(const QString& s, QStringView pattern) {
  if (s.size() != pattern.size()) return false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (pattern[i] == u'#' ? !s[i].isDigit() || s[i].unicode() > u'9' : s[i] != pattern[i]) return false;
  }
  return true;
}

bool isWord(QStringView word, std::string_view w) {
  return word.compare(QLatin1String(w.data(), qsizetype(w.size())), Qt::CaseInsensitive) == 0;
}

template <std::size_t N>
bool oneOf(QStringView word, const std::string_view (&words)[N]) {
  return std::any_of(std::begin(words), std::end(words), [&](std::string_view w) { return isWord(word, w); });
}

// A unit ("Apt 21F", "Suite 1600", "#5") at the end of a street line: where it starts, after
// the house number and at least one word of the street; -1 for none.
qsizetype unitAt(const QStringList& words) {
  for (qsizetype i = 2; i + 1 <= words.size(); ++i) {
    const QString bare = QString(words[i]).remove(u'.');
    const bool more = i + 1 < words.size();
    if ((bare.startsWith(u'#') && bare.size() > 1) || (more && oneOf(bare, kUnitWords) && !oneOf(words[i + 1], kStreetSuffixes)))
      return i;
  }
  return -1;
}

// The words of the postal table, from the end of the text towards its start, until it fits:
// "North Little Rock" is "N Little Rock" before it is cut.
QString postalShortened(const QString& text, qsizetype width) {
  QStringList words = text.split(u' ');
  qsizetype size = text.size();
  for (qsizetype i = words.size(); i-- > 0 && size > width;) {
    const bool comma = words[i].endsWith(u',');
    const QStringView bare = comma ? QStringView(words[i]).chopped(1) : QStringView(words[i]);
    const auto a = std::find_if(std::begin(kStandardAbbreviations), std::end(kStandardAbbreviations),
                                [&](const StandardAbbreviation& s) { return isWord(bare, s.word); });
    if (a == std::end(kStandardAbbreviations)) continue;
    QString shortWord = QLatin1String(a->abbreviation.data(), qsizetype(a->abbreviation.size()));
    if (bare.size() > 1 && bare.toString() == bare.toString().toUpper()) shortWord = shortWord.toUpper();
    size -= words[i].size();
    words[i] = shortWord + (comma ? QStringLiteral(",") : QString());
    size += words[i].size();
  }
  return words.join(u' ');
}

// A street too long for its field gives its unit to an empty Street 2: nothing is lost.
void moveUnitToStreet2(ContactFields& f) {
  if (f[FStreet].size() <= fieldInfo(FStreet).width || !text::trim(f[SStreet]).isEmpty()) return;
  const QStringList words = f[FStreet].simplified().split(u' ');
  const qsizetype unit = unitAt(words);
  if (unit < 0) return;
  QString street = words.mid(0, unit).join(u' ');
  while (street.endsWith(u',')) street.chop(1);
  f[FStreet] = street;
  f[SStreet] = words.mid(unit).join(u' ');
}

// "555-555-0100 x102" as the number and "x102"; the extension empty when there is none.
std::pair<QString, QString> withoutExtension(const QString& phone) {
  static const QRegularExpression ext(QStringLiteral("^(.*\\d)\\s*(?:x|ext\\.?)\\s*(\\d+)$"),
                                      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = ext.match(phone.trimmed());
  if (!m.hasMatch()) return {phone, {}};
  return {m.captured(1), "x" + m.captured(2)};
}

}  // namespace

QString importedText(const QString& cell) { return codepage::fromCp1252(codepage::toCp1252(flatText(cell))); }

QString flatText(const QString& cell) {
  if (std::none_of(cell.begin(), cell.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
    return text::ltrim(cell);
  QString flat;
  flat.reserve(cell.size());
  for (qsizetype i = 0; i < cell.size(); ++i) {
    const QChar c = cell[i];
    if (c == u'\r' && i + 1 < cell.size() && cell[i + 1] == u'\n') continue;  // CR LF is one break
    flat += c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(u' ') : c;
  }
  return text::ltrim(flat);
}

QString addressLine(const std::array<QString, 6>& parts) {
  QStringList out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const QString part = parts[i].simplified();
    if (part.isEmpty()) continue;
    if (i == 4 && !parts[3].simplified().isEmpty()) out.last() += u' ' + part;  // "PA 19106"
    else out << part;
  }
  return out.join(", ");
}

void takeOtherAddressIfNone(ContactFields& f, ImportExtras& extras) {
  if (extras.otherAddresses.empty()) return;
  for (ContactField field : {FStreet, SStreet, City, State, Zip, Country})
    if (!f[field].trimmed().isEmpty()) return;
  const auto& parts = extras.otherAddresses.front().parts;
  std::size_t i = 0;
  for (ContactField field : {FStreet, SStreet, City, State, Zip, Country}) f[field] = parts[i++];
  extras.otherAddresses.erase(extras.otherAddresses.begin());
}

namespace {

// A value Notes is to take: "Work phone: 555-0100".
struct ForNotes {
  QString what, value;
  QString shorter = {};  // the value in postal words, tried when the value does not fit
};

// The contact's own note first, cut only when it alone is too long; then each moved value
// while there is room for it (in postal words when only they fit), in order; the rest is noted
// as left out. A later, shorter value still gets the room an earlier one could not use.
void composeNotes(ContactFields& f, const std::vector<ForNotes>& moved, FitNotes* notes) {
  const int width = fieldInfo(Notes).width;
  QString text = text::trim(f[Notes]);
  if (text.size() > width) {
    if (notes) notes->shortened.push_back({Notes, text, text.left(width).trimmed()});
    text = text.left(width).trimmed();
  }
  for (const ForNotes& m : moved) {
    const QString joint = text.isEmpty() ? QString() : QStringLiteral("; ");
    const QString whole = m.what + ": " + m.value;
    const QString shorter = m.shorter.isEmpty() ? QString() : m.what + ": " + m.shorter;
    if (text.size() + joint.size() + whole.size() <= width) {
      text += joint + whole;
      if (notes) notes->moved.push_back({m.what, m.value});
    } else if (!shorter.isEmpty() && text.size() + joint.size() + shorter.size() <= width) {
      text += joint + shorter;
      if (notes) notes->moved.push_back({m.what, m.value, m.shorter});
    } else if (notes) {
      notes->leftOut.push_back({m.what, m.value});
    }
  }
  f[Notes] = text;
}

// "Jr." after the last name when the field has room for both, else noted as left out.
void addSuffix(ContactFields& f, const QString& suffix, FitNotes* notes) {
  const QString last = text::trim(f[LName]);
  if (suffix.isEmpty() || last.endsWith(suffix, Qt::CaseInsensitive)) return;
  if (!last.isEmpty() && last.size() + 1 + suffix.size() <= fieldInfo(LName).width) f[LName] = last + u' ' + suffix;
  else if (notes) notes->leftOut.push_back({"Name suffix", suffix});
}

}  // namespace

void fitToRecord(ContactFields& f, const ImportExtras& extras, FitNotes* notes) {
  std::vector<ForNotes> toNotes;
  auto moveToNotes = [&](const QString& what, QString& value) {
    toNotes.push_back({what, value});
    value.clear();
  };
  constexpr std::pair<ContactField, const char*> kPhones[] = {
      {HPhone, "Home phone"}, {CPhone, "Cell phone"}, {WPhone, "Work phone"}};
  for (const auto& [phone, what] : kPhones) {
    if (f[phone].trimmed().isEmpty()) {  // blanks of any kind hold no number
      f[phone].clear();
      continue;
    }
    const bool tested = phone != WPhone;  // the own export's layout drops such home and cell phones
    const int width = fieldInfo(phone).width;
    if (extras.recordValues && f[phone].size() <= width) continue;
    const auto fits = [&](const QString& tidy) { return tidy.size() <= width && (!tested || phoneLooksValid(tidy)); };
    if (const QString whole = tidiedPhone(f[phone]); fits(whole)) {
      f[phone] = whole;
      continue;
    }
    // An extension the field has no room for goes to Notes, the number stays a phone.
    auto [number, extension] = withoutExtension(f[phone]);
    if (extension.isEmpty() || !fits(tidiedPhone(number))) {
      moveToNotes(what, f[phone]);
      continue;
    }
    f[phone] = tidiedPhone(number);
    moveToNotes(QString(what) + " extension", extension);
  }
  if (text::trim(f[State]).size() > fieldInfo(State).width) {
    const QString code = stateCodeForName(text::trim(f[State]));
    if (code.isEmpty()) moveToNotes("Region", f[State]);
    else f[State] = code;
  }
  for (const OtherAddress& a : extras.otherAddresses) {
    std::array<QString, 6> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = importedText(a.parts[i]).simplified();
    const QString whole = addressLine(parts);
    if (whole.isEmpty()) continue;
    for (std::size_t i : {0, 1, 2}) parts[i] = postalShortened(parts[i], 0);
    const QString shorter = addressLine(parts);
    toNotes.push_back({a.kind, whole, shorter == whole ? QString() : shorter});
  }
  if (!extras.recordValues && text::trim(f[FName]).isEmpty() && text::trim(f[LName]).isEmpty() &&
      !text::trim(f[Email]).isEmpty()) {
    const QString email = text::trim(f[Email]);
    const QString local = email.section(u'@', 0, 0);
    f[LName] = local.isEmpty() ? email : local;
  }
  if (!extras.nameSuffix.isEmpty()) addSuffix(f, importedText(extras.nameSuffix).simplified(), notes);
  moveUnitToStreet2(f);
  for (int i = 0; i < kContactFieldCount; ++i) {
    const int width = fieldInfo(ContactField(i)).width;
    if (i == Notes || f[i].size() <= width) continue;
    const QString before = f[i];
    if (i == FStreet || i == SStreet || i == City) f[i] = postalShortened(f[i], width);
    f[i] = f[i].left(width);
    if (notes && f[i].trimmed() != before.trimmed()) notes->shortened.push_back({ContactField(i), before.trimmed(), f[i].trimmed()});
  }
  composeNotes(f, toNotes, notes);
}

// A month and day without a year, stored with year 0000: "--12-25" and "--1225" (ISO and
// vCard), "12/25" and "12-25" (US), one-digit month or day too. Empty for anything else.
static QString yearlessBirthdate(const QString& date) {
  static const QRegularExpression iso(R"(^\s*--(\d{2})-?(\d{2})\s*$)");
  static const QRegularExpression us(R"(^\s*(\d{1,2})[/-](\d{1,2})\s*$)");
  if (date.size() > 9 || date.isEmpty()) return {};  // a date with its year, or none: no matching to do
  QRegularExpressionMatch m = iso.match(date);
  if (!m.hasMatch()) m = us.match(date);
  if (!m.hasMatch()) return {};
  return "0000" + m.captured(1).rightJustified(2, u'0') + m.captured(2).rightJustified(2, u'0');
}

QString birthdateFromUsForm(const QString& date, QChar separator) {
  if (const QString yearless = yearlessBirthdate(date); !yearless.isEmpty()) return yearless;
  QString d = date;
  const QString sep(separator);
  if (matchesPattern(d, QString("#" + sep + "#" + sep + "####")))
    d = "0" + text::left(d, 2) + "0" + text::mid(d, 3, 2) + text::right(d, 4);
  else if (matchesPattern(d, QString("#" + sep + "##" + sep + "####")))
    d = "0" + d;
  else if (matchesPattern(d, QString("##" + sep + "#" + sep + "####")))
    d = text::left(d, 3) + "0" + text::right(d, 6);
  return text::right(d, 4) + text::left(d, 2) + text::mid(d, 4, 2);
}

QString birthdateFromAnyForm(const QString& date) {
  if (date.isEmpty()) return date;
  static const QRegularExpression iso(R"(^\s*(\d{4})-?(\d{2})-?(\d{2})(?:[T ].*)?\s*$)");
  const QRegularExpressionMatch m = iso.match(date);
  if (m.hasMatch()) return m.captured(1) + m.captured(2) + m.captured(3);
  if (const QString yearless = yearlessBirthdate(date); !yearless.isEmpty()) return yearless;
  // Dates with dots put the day first wherever they are written (10.04.1980).
  if (date.contains(u'.')) {
    static const QRegularExpression dotted(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})\s*$)");
    if (const QRegularExpressionMatch d = dotted.match(date); d.hasMatch())
      return d.captured(3) + d.captured(2).rightJustified(2, u'0') + d.captured(1).rightJustified(2, u'0');
  }
  const QString trimmed = date.trimmed();
  return birthdateFromUsForm(trimmed, trimmed.contains(u'/') ? u'/' : u'-');
}

bool phoneLooksValid(const QString& phone) { return allDigits(text::right(phone.trimmed(), 4)); }
bool cityLooksValid(const QString& city) { return !hasDigit(city); }
bool stateLooksValid(const QString& state) { return !state.contains(u'#') && !hasDigit(state); }
bool zipLooksValid(const QString& zip) { return allDigits(text::left(zip, 5)); }
bool countryLooksValid(const QString& country) { return !country.contains(u'#') && !hasDigit(country); }
bool centuryLooksValid(const QString& birthdate) {
  // Year 0000: a month and day whose year is not known; 29 February is such a day.
  if (birthdate.size() == 8 && birthdate.startsWith("0000"))
    return allDigits(birthdate) && QDate::fromString("2000" + birthdate.mid(4), "yyyyMMdd").isValid();
  const QString century = text::left(birthdate, 2);
  if (century != "19" && century != "20") return false;
  // Text that only starts like a year ("1919", "19xx-1") is no birthdate either.
  return birthdate.size() == 8 && allDigits(birthdate) && QDate::fromString(birthdate, "yyyyMMdd").isValid();
}

void clean(ContactFields& f, std::span<const Clean> steps, unsigned phonesTested) {
  auto dropUnless = [&](ContactField field, bool (*valid)(const QString&)) {
    if (!valid(f[field])) f[field].clear();
  };
  for (Clean step : steps) {
    switch (step) {
      case Clean::None: break;
      case Clean::BirthdateSlash: f[Birthdate] = birthdateFromUsForm(f[Birthdate], u'/'); break;
      case Clean::BirthdateDash: f[Birthdate] = birthdateFromUsForm(f[Birthdate], u'-'); break;
      case Clean::BirthdateAnyForm: f[Birthdate] = birthdateFromAnyForm(f[Birthdate]); break;
      case Clean::StateUpper:  // a code; a longer region stays as written for Notes
        // Blanks after it (control characters become blanks) do not make a code a region.
        if (text::trim(f[State]).size() <= 2) f[State] = codepage::upperCased(text::trim(f[State]));
        break;
      case Clean::TidyPhones:
        f[HPhone] = tidiedPhone(f[HPhone]);
        f[CPhone] = tidiedPhone(f[CPhone]);
        break;
      case Clean::PhoneTest:
        for (ContactField phone : {HPhone, CPhone, WPhone})
          if (phonesTested & bit(phone)) dropUnless(phone, phoneLooksValid);
        break;
      case Clean::HomeFromWork:
        if (f[HPhone].isEmpty() && !f[WPhone].isEmpty()) f[HPhone] = f[WPhone];
        break;
      case Clean::ShortStreetEmpty:
        if (f[FStreet].size() < 6) f[FStreet].clear();
        break;
      case Clean::CityTest: dropUnless(City, cityLooksValid); break;
      case Clean::StateTest: dropUnless(State, stateLooksValid); break;
      case Clean::StateName:
        if (const QString code = stateCodeForName(text::trim(f[State])); !code.isEmpty()) f[State] = code;
        break;

      case Clean::ZipTest: dropUnless(Zip, zipLooksValid); break;
      case Clean::CountryTest: dropUnless(Country, countryLooksValid); break;
      case Clean::CenturyTest: dropUnless(Birthdate, centuryLooksValid); break;
    }
  }
}

}  // namespace importing
