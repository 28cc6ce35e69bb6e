#include "labelmaker/LabelCapacity.h"

#include "labelmaker/LabelPositions.h"
#include "labelmaker/TypedLabelJob.h"
#include "printing/FontMetrics.h"
#include "printing/SheetOutlines.h"

namespace {

// Whether a line of `length` characters starting at print column L (centred as Print centres
// it) lies within the label.
bool fits(int L, int length, bool centered, const QRectF& label) {
  const double advance = fontMetrics("Courier New").advanceEm * 10;
  const int start = L + (centered ? labelmaker::centringSpaces(length) : 0);
  const double left = kPageOriginXPt + (start - 1) * advance;
  return left >= label.left() - 1e-6 && left + length * advance <= label.right() + 1e-6;
}

}  // namespace

int labelLineCapacity(bool centered) {
  const std::vector<QRectF> labels = labelRectangles(Sheet::Avery5160);
  int capacity = 0;
  // The longest length that fits every column of the sheet, with every shorter one.
  while (capacity < 200) {
    bool all = true;
    for (int column = 0; column < 3; ++column) all = all && fits(kLabelLeftMargin[column], capacity + 1, centered, labels[column]);
    if (!all) break;
    ++capacity;
  }
  return capacity;
}

LineHint lineHint(const MainFormState& s) {
  // Envelopes have sizes of their own, and a barcode line its own check.
  if (s.optLMEnvelope || s.BarcodeMode == 1) return {};
  if (s.optLMLabel && s.optLandscape)
    return {"Landscape matches no label sheet: the lines will not land on the labels.", true};
  const int capacity = labelLineCapacity(s.optLMCenter);
  for (size_t i = 0; i < s.lines.size(); ++i)
    if (s.lines[i].size() > capacity)
      return {QString("Line #%1 has %2 characters; a label holds %3.").arg(i + 1).arg(s.lines[i].size()).arg(capacity),
              true};
  return {QString("A label holds %1 characters a line.").arg(capacity), false};
}
