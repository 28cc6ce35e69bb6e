// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"

#include "core/AppError.h"

#include <cmath>
#include <limits>

namespace text {

// Text and number helpers with fixed, locale-free rules. val reads the leading number of a text
// and answers 0 where none can be read. toInt16 rounds half to even and throws Err::Overflow
// outside the 16-bit range. mid and instr count positions from 1 and answer empty or 0 when out of
// range, and the trims strip spaces only.
double val(const QString& s) {
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n && (s[i] == u' ' || s[i] == u'\t')) ++i;
  // Leading spaces and tabs are skipped, then a sign, ASCII digits and one fraction are taken: "
  // -12.5kg" reads -12.5.
  QString digits;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) digits += s[i++];
  bool any = false;
  while (i < n && s[i].isDigit() && s[i].unicode() < 128) { digits += s[i++]; any = true; }
  if (i < n && s[i] == u'.') {
    digits += s[i++];
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) { digits += s[i++]; any = true; }
  }
  if (!any) return 0.0;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    qsizetype j = i + 1;
    QString exp = "e";
    if (j < n && (s[j] == u'-' || s[j] == u'+')) exp += s[j++];
    bool expDigits = false;
    while (j < n && s[j].isDigit() && s[j].unicode() < 128) { exp += s[j++]; expDigits = true; }
    // An exponent counts only with digits after it: "2e3" reads 2000, "2e" reads 2.
    if (expDigits) digits += exp;
  }
  bool ok = false;
  const double v = digits.toDouble(&ok);
  // A value too large for a double, such as "1e999", reads as 0 rather than infinity.
  if (!ok || !std::isfinite(v)) return 0.0;
  return v;
}

double roundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double r = std::nearbyint(v);  // default rounding mode is to-nearest-even
  return r;
}

int16_t toInt16(double v) {
  // 2.5 becomes 2 and 3.5 becomes 4; 32767.5 rounds to 32768 and throws.
  const double r = roundHalfEven(v);
  if (!std::isfinite(r) || r < std::numeric_limits<int16_t>::min() ||
      r > std::numeric_limits<int16_t>::max())
    throw AppError{Err::Overflow};
  return static_cast<int16_t>(r);
}

int16_t toInt16(const QString& s) { return toInt16(val(s)); }

QString ltrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  return s.mid(i);
}

QString rtrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

QString trim(const QString& s) { return ltrim(rtrim(s)); }

QString left(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.left(n); }

QString right(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.right(n); }

QString mid(const QString& s, qsizetype start, qsizetype length) {
  // mid("abcdef", 2, 3) is "bcd"; a negative length takes the rest of the text.
  if (start < 1) start = 1;
  if (start > s.size()) return QString();
  if (length < 0) return s.mid(start - 1);
  return s.mid(start - 1, length);
}

qsizetype instr(const QString& hay, const QString& needle, qsizetype start) {
  if (start < 1) start = 1;
  if (start > hay.size() + 1) return 0;
  const qsizetype pos = hay.indexOf(needle, start - 1);
  return pos < 0 ? 0 : pos + 1;
}

bool containsNoCase(const QString& hay, const QString& needle) {
  return hay.contains(needle, Qt::CaseInsensitive);
}

QString fixedWidth(const QString& s, qsizetype width) {
  if (width <= 0) return QString();
  // fixedWidth("abcdef", 4) is "abcd" and fixedWidth("ab", 4) is "ab" with two spaces after it.
  return s.left(width).leftJustified(width, u' ');
}

QString escapedControls(const QString& s, bool keepTabs) {
  QString out;
  out.reserve(s.size());
  for (const QChar c : s) {
    // With keepTabs a tab stays as it is; any control other than newline, return and tab becomes a
    // two-digit hex escape, 0x07 as "\x07".
    if (c.category() != QChar::Other_Control || (keepTabs && c == u'\t')) out += c;
    else if (c == u'\n') out += "\\n";
    else if (c == u'\r') out += "\\r";
    else if (c == u'\t') out += "\\t";
    else out += QString("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
  }
  return out;
}

}  // namespace text
