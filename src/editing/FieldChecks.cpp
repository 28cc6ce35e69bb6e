// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/FieldChecks.h"

#include "contacts/PhoneTidy.h"
#include "core/ShownDates.h"

#include <QDate>
#include <QCoreApplication>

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

// What a field's cleaning does to it: before its length is counted, or after it passed.
enum class Clean { Nothing, DropCommas, DropCommasAndDots, CommasToSpaces, TidyPhone, AddDropsEditSpaces };

// One field's rule: cleaned, counted against its width, cleaned again.
struct FieldRule {
  ContactField field;
  Clean before;
  Clean after;
  const char* message;  // shown when the field is longer than its width ("%1": the width)
};

// In the order the window checks them. State and e-mail have rules of their own; the city
// loses its commas only once everything else has passed.
constexpr FieldRule kFieldRules[] = {
    {FName, Clean::Nothing, Clean::DropCommas, QT_TRANSLATE_NOOP("Messages", "First name must be %1 characters or less.")},
    {MiddleInit, Clean::DropCommasAndDots, Clean::Nothing, QT_TRANSLATE_NOOP("Messages", "Enter only %1 character for middle initial.")},
    {LName, Clean::Nothing, Clean::DropCommas, QT_TRANSLATE_NOOP("Messages", "Enter last name, %1 characters or less.")},
    {FStreet, Clean::Nothing, Clean::DropCommas, QT_TRANSLATE_NOOP("Messages", "Street address must be %1 characters or less.")},
    {SStreet, Clean::Nothing, Clean::DropCommas, QT_TRANSLATE_NOOP("Messages", "Street address2 must be %1 characters or less.")},
    {City, Clean::Nothing, Clean::Nothing, QT_TRANSLATE_NOOP("Messages", "City must be %1 characters or less.")},
    {State, Clean::Nothing, Clean::DropCommas, nullptr},
    {Zip, Clean::Nothing, Clean::DropCommas, QT_TRANSLATE_NOOP("Messages", "Zip Code must be %1 characters or less.")},
    {Country, Clean::Nothing, Clean::AddDropsEditSpaces, QT_TRANSLATE_NOOP("Messages", "Country must be %1 characters or less. For example, USA.")},
    {HPhone, Clean::TidyPhone, Clean::DropCommas, QT_TRANSLATE_NOOP("Messages", "Home Phone must be %1 characters or less.")},
    {CPhone, Clean::TidyPhone, Clean::DropCommas, QT_TRANSLATE_NOOP("Messages", "Cell Phone must be %1 characters or less.")},
    {WPhone, Clean::TidyPhone, Clean::DropCommas, QT_TRANSLATE_NOOP("Messages", "Work Phone must be %1 characters or less.")},
    {Email, Clean::Nothing, Clean::Nothing, QT_TRANSLATE_NOOP("Messages", "Email address must be %1 characters or less.")},
    {Category, Clean::Nothing, Clean::CommasToSpaces, QT_TRANSLATE_NOOP("Messages", "Category must be %1 characters or less.")},
    {Notes, Clean::Nothing, Clean::CommasToSpaces, QT_TRANSLATE_NOOP("Messages", "Notes must be %1 characters or less.")},
};

// Every field but the birthdate (checked first, by its own rule) has a rule, in field order.
constexpr bool rulesCoverTheFields() {
  int next = 0;
  for (const FieldRule& rule : kFieldRules) {
    if (next == Birthdate) ++next;
    if (rule.field != next++) return false;
  }
  return next + (next == Birthdate) == kContactFieldCount;
}
static_assert(rulesCoverTheFields(), "one check rule for each field of the table");

QString cleaned(const QString& value, Clean how, ContactWindowKind kind) {
  switch (how) {
    case Clean::Nothing: return value;
    case Clean::DropCommas: return removed(value, ",");
    case Clean::DropCommasAndDots: return removed(removed(value, ","), ".");
    case Clean::CommasToSpaces: return spaced(value);
    case Clean::TidyPhone: return tidyPhone(value);
    // Add Contact keeps the words of a country apart; Contact Information drops the comma.
    case Clean::AddDropsEditSpaces:
      return kind == ContactWindowKind::AddContact ? spaced(value) : removed(value, ",");
  }
  return value;
}

// The state is a two-letter code: Add Contact wants none or two letters, Contact
// Information at most two.
bool stateFits(const QString& state, ContactWindowKind kind) {
  const qsizetype n = state.size();
  return kind == ContactWindowKind::AddContact ? (n == 0 || n == 2) : n <= 2;
}

std::optional<FieldFailure> emailProblem(const QString& email) {
  if (email.contains(u',')) return incorrect(QT_TRANSLATE_NOOP("Messages", "Email address cannot contain a comma."), Email);
  if (email.contains(u' ')) return incorrect(QT_TRANSLATE_NOOP("Messages", "Email address cannot contain a space."), Email);
  if (!email.isEmpty() && !email.contains(u'@'))
    return incorrect(QT_TRANSLATE_NOOP("Messages", "Email address must contain the '@' character."), Email);
  if (!email.isEmpty() && !email.contains(u'.'))
    return incorrect(QT_TRANSLATE_NOOP("Messages", "Email address must contain the '.' character."), Email);
  return std::nullopt;
}

// One rule over its field; the failure when the field breaks it.
std::optional<FieldFailure> applyRule(const FieldRule& rule, ContactFields& f, ContactWindowKind kind, bool widths) {
  QString& value = f[rule.field];
  value = cleaned(value, rule.before, kind);
  if (rule.field == State) {
    if (widths && !stateFits(value, kind)) return incorrect(QT_TRANSLATE_NOOP("Messages", "State must be 2 character abbreviation."), State);
  } else if (widths && (value.size() > fieldInfo(rule.field).width || (rule.field == LName && value.isEmpty()))) {
    return incorrect(QCoreApplication::translate("Messages", rule.message).arg(fieldInfo(rule.field).width), rule.field);
  } else if (rule.field == LName && value.isEmpty()) {
    // A file without widths has no "characters or less" to tell of.
    return incorrect(QT_TRANSLATE_NOOP("Messages", "Enter last name."), LName);
  }
  if (rule.field == Email) return emailProblem(value);
  value = cleaned(value, rule.after, kind);
  return std::nullopt;
}

}  // namespace

bool isDateShape(const QString& s) {
  if (s.size() == 5) return s[2] == u'/' && isDigits(s.mid(0, 2)) && isDigits(s.mid(3, 2));  // no year known
  if (s.size() != 10 || s[2] != u'/' || s[5] != u'/') return false;
  return isDigits(s.mid(0, 2)) && isDigits(s.mid(3, 2)) && isDigits(s.mid(6, 4));
}

bool isCalendarDate(const QString& s) {
  if (!isDateShape(s)) return false;
  // Without a year, a day of some year: 02/29 is one.
  if (s.size() == 5) return QDate(2000, s.mid(0, 2).toInt(), s.mid(3, 2).toInt()).isValid();
  const int year = s.mid(6, 4).toInt();
  return year >= 1 && QDate(year, s.mid(0, 2).toInt(), s.mid(3, 2).toInt()).isValid();
}

QString tidyPhone(const QString& phone) { return tidiedPhone(phone); }

// A line break or tab pasted into a box would end a line of every export and report.
static void controlsToSpaces(ContactFields& f) {
  for (QString& value : f)
    for (QChar& c : value)
      if (c.category() == QChar::Other_Control) c = u' ';
}

std::optional<FieldFailure> checkContactFields(ContactFields& f, ContactWindowKind kind, bool recordWidths) {
  controlsToSpaces(f);
  // The birthdate comes first and keeps the cursor where it is. A text of the right shape
  // that names no day (13/45/1980) would be stored as a value no reader can use; it gets a
  // message of its own, since the format message would not say what is wrong.
  const QString& birth = f[Birthdate];
  if (!birth.isEmpty() && !isDateShape(birth))
    return FieldFailure{shown::birthdateFormatMessage(), 0, QT_TRANSLATE_NOOP("Messages", "Date error"), -1};
  if (!birth.isEmpty() && !isCalendarDate(birth))
    return FieldFailure{QCoreApplication::translate("Messages", "Birthdate %1 is not a real date.").arg(shown::birthdateShown(birth)), 0,
                        QT_TRANSLATE_NOOP("Messages", "Date error"), -1};
  for (const FieldRule& rule : kFieldRules)
    if (auto failure = applyRule(rule, f, kind, recordWidths)) return failure;
  f[City] = removed(f[City], ",");
  return std::nullopt;
}
