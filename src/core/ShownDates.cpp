// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ShownDates.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <QCoreApplication>

namespace shown {
namespace {

// A numeric date pattern cut into its three numbers, in the pattern's order, and the text
// between them: "dd.MM.yy" is d(2) "." M(2) "." y(2).
struct DateShape {
  std::array<QChar, 3> order;
  std::array<int, 3> letters;     // how often the pattern repeats each letter
  std::array<QString, 2> between; // as the pattern has it (the locale's own display)
  std::array<QString, 2> typed;   // without direction marks (what a person types)
};

const DateShape kUsShape{{u'M', u'd', u'y'}, {2, 2, 4}, {"/", "/"}, {"/", "/"}};
// A locale whose short date is not three numbers (a month's name, say) shows ISO dates.
const DateShape kIsoShape{{u'y', u'M', u'd'}, {4, 2, 2}, {"-", "-"}, {"-", "-"}};

bool isDirectionMark(QChar c) { return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C); }

QString withoutDirectionMarks(QString s) {
  s.removeIf(isDirectionMark);
  return s;
}

// Text after the third number ("'г'." in Bulgarian) and before the first is left out.
DateShape shapeOf(const QString& pattern) {
  DateShape shape{};
  std::array<QString, 3> after;
  int numbers = 0;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i];
    if (c == u'\'') {  // quoted text, '' standing for one quote
      QString literal;
      qsizetype j = i + 1;
      for (; j < pattern.size(); ++j) {
        if (pattern[j] != u'\'') {
          literal += pattern[j];
        } else if (j + 1 < pattern.size() && pattern[j + 1] == u'\'') {
          literal += u'\'';
          ++j;
        } else {
          break;
        }
      }
      if (numbers > 0) after[numbers - 1] += literal;
      i = j + 1;
      continue;
    }
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
      qsizetype j = i;
      while (j < pattern.size() && pattern[j] == c) ++j;
      const int n = int(j - i);
      const bool known = (c == u'd' || c == u'M') ? n <= 2 : c == u'y' && (n == 2 || n == 4);
      if (!known || numbers == 3) return kIsoShape;
      for (int k = 0; k < numbers; ++k)
        if (shape.order[k] == c) return kIsoShape;
      shape.order[numbers] = c;
      shape.letters[numbers] = n;
      ++numbers;
      i = j;
      continue;
    }
    if (numbers > 0) after[numbers - 1] += c;
    ++i;
  }
  if (numbers != 3) return kIsoShape;
  for (int k = 0; k < 2; ++k) {
    shape.between[k] = after[k];
    shape.typed[k] = withoutDirectionMarks(after[k]);
  }
  return shape;
}

DateShape localeShape() { return shapeOf(QLocale().dateFormat(QLocale::ShortFormat)); }

QString quoted(const QString& text) {
  if (text.isEmpty()) return {};
  return "'" + QString(text).replace(u'\'', "''") + "'";
}

// The pattern of two of the numbers, with the text the locale puts between them.
QString twoNumbers(const DateShape& s, int first, int second, const QString& between) {
  return QString(s.letters[first], s.order[first]) + quoted(between) + QString(s.letters[second], s.order[second]);
}

int typedDigits(QChar letter) { return letter == u'y' ? 4 : 2; }

DateShape birthdateShape() { return usDates() ? kUsShape : localeShape(); }

// The three numbers in the shape's order, as text, from day, month and year.
QString assemble(const DateShape& s, const QString& day, const QString& month, const QString& year) {
  QString out;
  for (int k = 0; k < 3; ++k) {
    out += s.order[k] == u'd' ? day : s.order[k] == u'M' ? month : year;
    if (k < 2) out += s.typed[k];
  }
  return out;
}

// Where day and month stand when the year is left out, and the text the locale puts between
// those two ("10.04" under de_DE, "04-10" for ISO).
struct NoYearShape {
  int first, second;  // indexes into the shape's order
  QString between;
};

NoYearShape noYearShape(const DateShape& s) {
  const int yearAt = s.order[0] == u'y' ? 0 : s.order[1] == u'y' ? 1 : 2;
  return {yearAt == 0 ? 1 : 0, yearAt == 2 ? 1 : 2, yearAt == 0 ? s.typed[1] : s.typed[0]};
}

QString assembleNoYear(const DateShape& s, const QString& day, const QString& month) {
  const NoYearShape n = noYearShape(s);
  return (s.order[n.first] == u'd' ? day : month) + n.between + (s.order[n.second] == u'd' ? day : month);
}

}  // namespace

// Compared by pattern, so a mixed setting (LANG=de_DE with LC_TIME=en_US) is read as the
// dates are written.
bool usDates() {
  const QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
  return pattern == QLocale(QLocale::English, QLocale::UnitedStates).dateFormat(QLocale::ShortFormat) ||
         pattern == QLocale::c().dateFormat(QLocale::ShortFormat);
}

QString date(const QDate& day) { return usDates() ? day.toString("MM/dd/yyyy") : localeDate(day); }

QString localeDate(const QDate& day) { return QLocale().toString(day, QLocale::ShortFormat); }

QString monthDay(const QDate& day) {
  if (usDates()) return day.toString("MM/dd");
  const DateShape s = localeShape();
  // Leave out the year and the text that joins it to the others.
  const QString pattern = s.order[0] == u'y'   ? twoNumbers(s, 1, 2, s.between[1])
                          : s.order[1] == u'y' ? twoNumbers(s, 0, 2, s.between[0])
                                               : twoNumbers(s, 0, 1, s.between[0]);
  return QLocale().toString(day, pattern);
}

QString weekdayMonthDay(const QDate& day) {
  if (usDates()) return day.toString("ddd MM/dd");
  return QLocale().toString(day, "ddd") + " " + monthDay(day);
}

QString birthdateForm() {
  const DateShape s = birthdateShape();
  return assemble(s, "DD", "MM", "YYYY");
}

int birthdateLength() { return int(birthdateForm().size()); }

QString birthdateTypingPattern() {
  if (usDates()) return {};
  const DateShape s = localeShape();
  auto digits = [&](int k) { return QString("[0-9]{0,%1}").arg(typedDigits(s.order[k])); };
  return "^" + digits(0) + "(?:" + QRegularExpression::escape(s.typed[0]) + digits(1) + "(?:" +
         QRegularExpression::escape(s.typed[1]) + digits(2) + ")?)?$";
}

QString birthdateFormatMessage() {
  return QCoreApplication::translate("Messages", "Date must be in format %1   Example: April 10, 1980 is %2")
      .arg(birthdateForm(), assemble(birthdateShape(), "10", "04", "1980"));
}

QString birthdateShown(const QString& mmddyyyy) {
  if (usDates()) return mmddyyyy;
  static const QRegularExpression us("^([0-9]{2})/([0-9]{2})/([0-9]{4})$");
  static const QRegularExpression noYear("^([0-9]{2})/([0-9]{2})$");
  if (const QRegularExpressionMatch m = noYear.match(mmddyyyy); m.hasMatch())
    return assembleNoYear(localeShape(), m.captured(2), m.captured(1));
  const QRegularExpressionMatch m = us.match(mmddyyyy);
  if (!m.hasMatch()) return mmddyyyy;
  return assemble(localeShape(), m.captured(2), m.captured(1), m.captured(3));
}

QString birthdateTyped(const QString& typed) {
  if (usDates()) return typed;
  const DateShape s = localeShape();
  // Day and month alone (a separator after them allowed, as "10.04." is written): no year known.
  const NoYearShape n = noYearShape(s);
  const QString trailing = s.order[2] == u'y' ? s.typed[1] : QString();
  const QRegularExpression noYear("^([0-9]{2})" + QRegularExpression::escape(n.between) + "([0-9]{2})(?:" +
                                  QRegularExpression::escape(trailing) + ")?$");
  if (const QRegularExpressionMatch m = noYear.match(typed); m.hasMatch()) {
    const bool dayFirst = s.order[n.first] == u'd';
    return m.captured(dayFirst ? 2 : 1) + "/" + m.captured(dayFirst ? 1 : 2);
  }
  QString pattern = "^";
  for (int k = 0; k < 3; ++k) {
    pattern += QString("([0-9]{%1})").arg(typedDigits(s.order[k]));
    if (k < 2) pattern += QRegularExpression::escape(s.typed[k]);
  }
  const QRegularExpressionMatch m = QRegularExpression(pattern + "$").match(typed);
  if (!m.hasMatch()) return typed;
  QString day, month, year;
  for (int k = 0; k < 3; ++k)
    (s.order[k] == u'd' ? day : s.order[k] == u'M' ? month : year) = m.captured(k + 1);
  return month + "/" + day + "/" + year;
}

}  // namespace shown
