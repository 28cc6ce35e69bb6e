// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text helpers shared by every module. They mirror the classic BASIC runtime the
// behaviour was written against (Val, Trim, Left/Right/Mid, InStr), but never read
// out of range and never invoke undefined behaviour on odd input.
#include <QString>
#include <cstdint>

namespace text {

// Number at the start of the text: optional spaces, sign, digits, decimal point,
// exponent. Text without a leading number reads as 0.
double val(const QString& s);

// Rounds half to even ("banker's rounding"), as integer conversion does in the old runtime.
double roundHalfEven(double v);

// val() rounded half to even into a 16-bit integer; outside the range throws AppError 6 "Overflow".
int16_t toInt16(const QString& s);
int16_t toInt16(double v);

// Spaces only (not tabs or newlines), as the old Trim did.
QString trim(const QString& s);
QString ltrim(const QString& s);
QString rtrim(const QString& s);

// Range-safe: a negative or oversized count is clamped; start is 1-based.
QString left(const QString& s, qsizetype n);
QString right(const QString& s, qsizetype n);
QString mid(const QString& s, qsizetype start, qsizetype length = -1);

// 1-based position of needle in hay at or after start (1-based), 0 when absent.
qsizetype instr(const QString& hay, const QString& needle, qsizetype start = 1);
bool containsNoCase(const QString& hay, const QString& needle);

// Left-aligned, space filled, cut to width.
QString fixedWidth(const QString& s, qsizetype width);

// Control characters as escapes (\x1b, \r, \n, \t, ...): a stored field or a file name can
// neither move a terminal's cursor nor forge a line of a listing or a report. keepTabs for
// rows whose columns are separated by tabs.
QString escapedControls(const QString& s, bool keepTabs = false);

}  // namespace text
