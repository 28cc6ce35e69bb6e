// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/LabelCapacity.h"

#include "labelmaker/LabelPositions.h"
#include "labelmaker/TypedLabelJob.h"
#include "printing/FontMetrics.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/ReturnAddressActions.h"
#include "labelmaker/ReturnAddressJob.h"
#include <QCoreApplication>

namespace {

// Whether a line of `length` characters at the margins `m` (centred as Print centres it) lies
// within the label and its right margin, so that Print leaves it as typed.
bool fits(const LabelMargins& m, int length, bool centered, const QRectF& label, double points) {
  const double advance = fontMetrics("Courier New").advanceEm * points;
  const int start = m.left + (centered ? std::max(0, labelmaker::centringSpaces(length, m.centre)) : 0);
  const double left = columnXPt(start, advance);
  return left >= label.left() - 1e-6 && left + length * advance <= label.right() - kTextMarginRightPt + 1e-6;
}

}  // namespace

int labelLineCapacity(const LabelSheet& sheet, bool centered) {
  const double points = typedLabelPoints(sheet);
  int capacity = 0;
  // The longest length that fits every column of the sheet, with every shorter one.
  while (capacity < 200) {
    bool all = true;
    for (int column = 0; column < sheet.columns && all; ++column) {
      const std::optional<LabelMargins> m = labelMargins(sheet, column + 1, MarginColumns::Ordinary);
      all = m && fits(*m, capacity + 1, centered, sheet.label(column), points);
    }
    if (!all) break;
    ++capacity;
  }
  return capacity;
}

LineHint lineHint(const MainFormState& s) {
  // While the return-address sheet waits for its lines, the figures are that sheet's (its three
  // lines), whatever sheet, medium and orientation the window shows.
  if (s.cmdRetAddressVisible) {
    const LabelSheet& sheet = labelmaker::returnAddressSheet();
    const int capacity = returnaddress::lineCapacity(sheet);
    for (int i = 0; i < 3; ++i)
      if (s.lines[i].size() > capacity)
        return {QCoreApplication::translate("Messages", "Line #%1 has %2 characters; a return-address label (%3) holds %4.")
                    .arg(i + 1)
                    .arg(s.lines[i].size())
                    .arg(sheet.name)
                    .arg(capacity),
                true};
    return {QCoreApplication::translate("Messages", "A return-address label (%1) holds %2 characters a line.").arg(sheet.name).arg(capacity), false};
  }
  // Envelopes have sizes of their own, and a barcode line its own check.
  if (s.optLMEnvelope || s.BarcodeMode == 1) return {};
  if (s.optLMLabel && s.optLandscape)
    return {QCoreApplication::translate("Messages", "Landscape matches no label sheet: the lines will not land on the labels."), true};
  const int capacity = labelLineCapacity(labelmaker::chosenSheet(s), s.optLMCenter);
  for (size_t i = 0; i < s.lines.size(); ++i)
    if (s.lines[i].size() > capacity)
      return {QCoreApplication::translate("Messages", "Line #%1 has %2 characters; a label holds %3.").arg(i + 1).arg(s.lines[i].size()).arg(capacity),
              true};
  return {QCoreApplication::translate("Messages", "A label holds %1 characters a line.").arg(capacity), false};
}
