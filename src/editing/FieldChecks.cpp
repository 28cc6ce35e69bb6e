#include "editing/FieldChecks.h"

#include <QDate>

namespace {

FieldFailure incorrect(const QString& message, ContactField field) {
  return {message, 0, kIncorrectEntry, field};
}

QString removed(QString s, const QString& what) { return s.remove(what); }

QString spaced(QString s) { return s.replace(u',', u' '); }

bool isDigits(const QString& s) {
  for (const QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return !s.isEmpty();
}

// One length rule: the check the field must pass and the message when it does not.
struct LengthRule {
  ContactField field;
  int limit;
  const char* message;
};

}  // namespace

bool isCalendarDate(const QString& s) {
  if (s.size() != 10 || s[2] != u'/' || s[5] != u'/') return false;
  const QString mm = s.mid(0, 2), dd = s.mid(3, 2), yyyy = s.mid(6, 4);
  if (!isDigits(mm) || !isDigits(dd) || !isDigits(yyyy)) return false;
  return QDate(yyyy.toInt(), mm.toInt(), dd.toInt()).isValid();
}

QString tidyPhone(const QString& phone) {
  QString s = phone;
  s.remove(u'(');
  s.replace(u')', u'-');
  s.remove(u' ');
  s.remove(u'+');
  return s;
}

std::optional<FieldFailure> checkContactFields(FieldTexts& f, ContactWindowKind kind) {
  const bool add = kind == ContactWindowKind::AddContact;
  auto tooLong = [&](ContactField field, int limit) { return f[field].size() > limit; };

  // The birthdate's shape comes first and keeps the cursor where it is. A text of the
  // right shape that names no day (13/45/1980) would be stored as a value no reader can
  // use, so it is refused with the same message.
  const QString& birth = f[Birthdate];
  if (!birth.isEmpty() && !isCalendarDate(birth)) return FieldFailure{kDateFormatMessage, 0, "Date error", -1};

  if (tooLong(FName, 11)) return incorrect("First name must be 11 characters or less.", FName);
  f[FName] = removed(f[FName], ",");

  f[MiddleInit] = removed(removed(f[MiddleInit], ","), ".");
  if (tooLong(MiddleInit, 1)) return incorrect("Enter only 1 character for middle initial.", MiddleInit);

  if (tooLong(LName, 16) || f[LName].isEmpty()) return incorrect("Enter last name, 16 characters or less.", LName);
  f[LName] = removed(f[LName], ",");

  if (tooLong(FStreet, 30)) return incorrect("Street address must be 30 characters or less.", FStreet);
  f[FStreet] = removed(f[FStreet], ",");

  if (tooLong(SStreet, 15)) return incorrect("Street address2 must be 15 characters or less.", SStreet);
  f[SStreet] = removed(f[SStreet], ",");

  if (tooLong(City, 16)) return incorrect("City must be 16 characters or less.", City);

  const qsizetype stateLength = f[State].size();
  const bool stateOk = add ? (stateLength == 0 || stateLength == 2) : stateLength <= 2;
  if (!stateOk) return incorrect("State must be 2 character abbreviation.", State);
  f[State] = removed(f[State], ",");

  if (tooLong(Zip, 10)) return incorrect("Zip Code must be 10 characters or less.", Zip);
  f[Zip] = removed(f[Zip], ",");

  if (tooLong(Country, 19)) return incorrect("Country must be 19 characters or less. For example, USA.", Country);
  f[Country] = add ? spaced(f[Country]) : removed(f[Country], ",");

  static constexpr LengthRule kPhones[] = {
      {HPhone, 15, "Home Phone must be 15 characters or less."},
      {CPhone, 15, "Cell Phone must be 15 characters or less."},
      {WPhone, 13, "Work Phone must be 13 characters or less."},
  };
  for (const LengthRule& rule : kPhones) {
    f[rule.field] = tidyPhone(f[rule.field]);
    if (tooLong(rule.field, rule.limit)) return incorrect(rule.message, rule.field);
    f[rule.field] = removed(f[rule.field], ",");
  }

  const QString& email = f[Email];
  if (tooLong(Email, 50)) return incorrect("Email address must be 50 characters or less.", Email);
  if (email.contains(u',')) return incorrect("Email address cannot contain a comma.", Email);
  if (email.contains(u' ')) return incorrect("Email address cannot contain a space.", Email);
  if (!email.isEmpty() && !email.contains(u'@'))
    return incorrect("Email address must contain the '@' character.", Email);
  if (!email.isEmpty() && !email.contains(u'.'))
    return incorrect("Email address must contain the '.' character.", Email);

  if (tooLong(Category, 80)) return incorrect("Category must be 80 characters or less.", Category);
  f[Category] = spaced(f[Category]);

  if (tooLong(Notes, 80)) return incorrect("Notes must be 80 characters or less.", Notes);
  f[Notes] = spaced(f[Notes]);

  f[City] = removed(f[City], ",");
  return std::nullopt;
}
