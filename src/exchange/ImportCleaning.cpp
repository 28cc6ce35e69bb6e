// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ImportCleaning.h"

#include "contacts/CodePage.h"
#include "contacts/PhoneTidy.h"
#include "contacts/StateCodes.h"
#include "core/Text.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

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

QString stripPhonePunctuation(QString phone) {
  phone.remove(u'+');
  phone.remove(u'(');
  phone.remove(u')');
  return phone;
}

}  // namespace

QString importedText(const QString& cell) { return codepage::fromCp1252(codepage::toCp1252(flatText(cell))); }

QString flatText(const QString& cell) {
  QString flat;
  flat.reserve(cell.size());
  for (qsizetype i = 0; i < cell.size(); ++i) {
    const QChar c = cell[i];
    if (c == u'\r' && i + 1 < cell.size() && cell[i + 1] == u'\n') continue;  // CR LF is one break
    flat += c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(u' ') : c;
  }
  return text::ltrim(flat);
}

void fitToRecord(ContactFields& f, FitNotes* notes) {
  QStringList toNotes;
  auto moveToNotes = [&](const QString& what, QString& value) {
    toNotes << what + ": " + value;
    if (notes) notes->moved.push_back({what, value});
    value.clear();
  };
  constexpr std::pair<ContactField, const char*> kPhones[] = {
      {HPhone, "Home phone"}, {CPhone, "Cell phone"}, {WPhone, "Work phone"}};
  for (const auto& [phone, what] : kPhones) {
    if (f[phone].trimmed().isEmpty()) {  // blanks of any kind hold no number
      f[phone].clear();
      continue;
    }
    const QString tidy = tidiedPhone(f[phone]);
    const bool tested = phone != WPhone;  // the own export's layout drops such home and cell phones
    if (tidy.size() > fieldInfo(phone).width || (tested && !phoneLooksValid(tidy))) moveToNotes(what, f[phone]);
    else f[phone] = tidy;
  }
  if (text::trim(f[State]).size() > fieldInfo(State).width) {
    const QString code = stateCodeForName(text::trim(f[State]));
    if (code.isEmpty()) moveToNotes("Region", f[State]);
    else f[State] = code;
  }
  if (!toNotes.isEmpty()) {
    if (!text::trim(f[Notes]).isEmpty()) toNotes.prepend(text::trim(f[Notes]));
    f[Notes] = toNotes.join("; ");
  }
  if (text::trim(f[FName]).isEmpty() && text::trim(f[LName]).isEmpty() && !text::trim(f[Email]).isEmpty()) {
    const QString email = text::trim(f[Email]);
    const QString local = email.section(u'@', 0, 0);
    f[LName] = local.isEmpty() ? email : local;
  }
  for (int i = 0; i < kContactFieldCount; ++i) {
    const int width = fieldInfo(ContactField(i)).width;
    if (f[i].size() <= width) continue;
    const QString before = f[i];
    f[i] = f[i].left(width);
    if (notes && f[i].trimmed() != before.trimmed()) notes->shortened.push_back({ContactField(i), before.trimmed(), f[i].trimmed()});
  }
}

QString birthdateFromUsForm(const QString& date, QChar separator) {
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
  static const QRegularExpression iso(R"(^\s*(\d{4})-?(\d{2})-?(\d{2})(?:[T ].*)?\s*$)");
  const QRegularExpressionMatch m = iso.match(date);
  if (m.hasMatch()) return m.captured(1) + m.captured(2) + m.captured(3);
  const QString trimmed = date.trimmed();
  return birthdateFromUsForm(trimmed, trimmed.contains(u'/') ? u'/' : u'-');
}

bool phoneLooksValid(const QString& phone) { return allDigits(text::right(phone.trimmed(), 4)); }
bool cityLooksValid(const QString& city) { return !hasDigit(city); }
bool stateLooksValid(const QString& state) { return !state.contains(u'#') && !hasDigit(state); }
bool zipLooksValid(const QString& zip) { return allDigits(text::left(zip, 5)); }
bool countryLooksValid(const QString& country) { return !country.contains(u'#') && !hasDigit(country); }
bool centuryLooksValid(const QString& birthdate) {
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
      case Clean::StripPhonePunctuation:
        f[HPhone] = stripPhonePunctuation(f[HPhone]);
        f[CPhone] = stripPhonePunctuation(f[CPhone]);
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
