// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/LabelPositions.h"

#include "core/Text.h"
#include "printing/FontMetrics.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

const QString kCourier = "Courier New";
constexpr int kTypedLines = 5;

std::optional<LabelMargins> derivedMargins(const LabelSheet& sheet, int index, MarginColumns columns) {
  const FontMetrics& courier = fontMetrics(kCourier);
  GridPlacement p;
  if (columns == MarginColumns::Ordinary) {
    // The page's first line is blank (the print pass begins so); the five lines follow.
    const double points = typedLabelPoints(sheet);
    const double line = courier.lineHeightEm * points;
    p = gridPlacement(sheet, index, courier.advanceEm * points, line, textBlockHeightPt(kTypedLines, line, points), 1);
  } else {
    // The blank line and the empty Line #1 in the barcode's grid, then the symbol's line and
    // its 10 point text line.
    const FontMetrics& bars = fontMetrics(kBarcodeFontName);
    const double line = bars.lineHeightEm * 28;
    p = gridPlacement(sheet, index, bars.advanceEm * 28, line, line + courier.lineHeightEm * 10, 2);
  }
  return LabelMargins{p.column, p.blankLines, p.centreColumns};
}

}  // namespace

double typedLabelPoints(const LabelSheet& sheet) {
  const FontMetrics& courier = fontMetrics(kCourier);
  // Below the smallest size a long line is set in, only so that five lines fit a tiny label.
  double points = 10;
  for (; points > 4; points -= 0.5) {
    const double line = courier.lineHeightEm * points;
    bool all = true;
    for (int row = 0; row < sheet.rows && all; ++row) {
      const int index = row * sheet.columns;
      const double block = textBlockHeightPt(kTypedLines, line, points);
      const GridPlacement p = gridPlacement(sheet, index, courier.advanceEm * points, line, block, 1);
      const double top = kPageOriginYPt + (1 + p.blankLines) * line;
      const QRectF label = sheet.label(index);
      all = top >= label.top() + kTextMarginTopPt - 1e-6 && top + block <= label.bottom() - kTextMarginTopPt + 1e-6;
    }
    if (all) break;
  }
  return points;
}

std::optional<LabelMargins> labelMargins(const LabelSheet& sheet, int position, MarginColumns columns) {
  if (position < 1 || position > sheet.count()) return std::nullopt;
  const int index = position - 1;
  std::optional<LabelMargins> m = derivedMargins(sheet, index, columns);
  if (sheet.barcodeColumns && columns != MarginColumns::Ordinary) {
    const std::vector<int>& table =
        columns == MarginColumns::BarcodeCentered ? sheet.barcodeColumns->centred : sheet.barcodeColumns->left;
    m->left = table.at(size_t(index % sheet.columns));
    // The table centres its barcode lines as it centres typed lines.
    m->centre = derivedMargins(sheet, index, MarginColumns::Ordinary)->centre;
  }
  return m;
}

QString exampleRange(int start, int end, int labels) {
  constexpr double kExampleSheet = 30;
  const int first = std::clamp(int(std::lround(start * labels / kExampleSheet)), 1, std::max(1, labels));
  int last = std::min(labels, int(std::lround(end * labels / kExampleSheet)));
  if (last <= first) last = std::min(labels, first + 1);
  return last <= first ? QString::number(first) : QString("%1-%2").arg(first).arg(last);
}

QString cleanPositionEntry(const QString& answer) {
  QString s = answer;
  s.remove(u' ');
  s.remove(u'.');
  return text::trim(s);
}

namespace {

// Positions of up to two digits are read by the entry's length, as they always were; a sheet
// of a hundred labels or more needs three, and its entries are read at the dash.
int digitsOf(int labels) { return labels > 99 ? 3 : 2; }

}  // namespace

std::optional<EntryProblem> checkPositionEntry(const QString& entry, int labels) {
  const QString n = QString::number(labels);
  const int digits = digitsOf(labels);
  const QString maximum = QCoreApplication::translate("Messages", "Maximum is %1").arg(n);
  const EntryProblem tooHigh{QCoreApplication::translate("Messages", "Label position cannot exceed %1").arg(n), maximum, mb::Information};
  if (!entry.contains(u'-') && entry.size() > digits)
    return EntryProblem{
        QCoreApplication::translate("Messages", "Use a dash when specifying a range of labels to print.  Examples: "
                                                "1-%1, %2, %3.  Each number represents a label position on label sheet.")
            .arg(n, exampleRange(5, 8, labels), exampleRange(15, 22, labels)),
        QT_TRANSLATE_NOOP("Messages", "Include dash for range of labels"), mb::Information};
  const QString last = digits == 2 ? text::right(entry, 2) : entry.mid(entry.indexOf(u'-') + 1);
  if (text::val(last) > labels) return tooHigh;
  if (digits == 2 && entry.size() == 5 && entry[1] == u'-')
    return EntryProblem{
        QCoreApplication::translate("Messages", "No more than %1 labels may be printed.  To print an entire sheet, enter 1-%1.").arg(n), maximum,
        mb::Information};
  // A sheet of fewer than ten labels has one-digit ends past it ("5-9" on six labels).
  if (const qsizetype dash = entry.indexOf(u'-'); dash >= 0 && text::val(entry.mid(dash + 1)) > labels) return tooHigh;
  // Longer entries can only be a number past the sheet (or noise); reading it as its leading
  // number would print a stale count of labels.
  if (entry.size() > 2 * digits + 1) return tooHigh;
  return std::nullopt;
}

PositionSplit splitPositionEntry(const QString& entry, const QString& previousEnd, int labels) {
  PositionSplit s;
  s.labelPos = entry;
  s.labelEnd = previousEnd;
  const qsizetype dash = entry.indexOf(u'-');
  if (digitsOf(labels) > 2) {
    if (dash < 0) {
      s.countKnown = true;
      s.count = 1;
      return s;
    }
    s.labelPos = entry.left(dash);
    s.labelEnd = entry.mid(dash + 1);
  }
  switch (digitsOf(labels) > 2 ? 0 : entry.size()) {
    case 0: break;
    case 1:
    case 2:
      s.countKnown = true;
      s.count = 1;
      return s;
    case 3:
      s.labelPos = text::left(entry, 1);
      s.labelEnd = text::right(entry, 1);
      break;
    case 4:
      s.labelPos = text::left(entry, 1);
      s.labelEnd = text::right(entry, 2);
      break;
    case 5:
      s.labelPos = text::left(entry, 2);
      s.labelEnd = text::right(entry, 2);
      break;
    default:
      return s;
  }
  s.hasRange = true;
  const double start = text::roundHalfEven(text::val(s.labelPos));
  const double end = text::roundHalfEven(text::val(s.labelEnd));
  if (end >= start) {
    s.countKnown = true;
    s.count = static_cast<int>(end - start + 1);
  } else {
    s.startAfterEnd = true;
  }
  return s;
}

EntryProblem startAfterEndProblem() {
  return {"Label starting position cannot exceed ending position.", "Try again", mb::Information};
}
