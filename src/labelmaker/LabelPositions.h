// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label sheet's positions: which print column and how many blank lines put the typed
// lines on each label position, and how the user's position entry ("12", "4-9") is read.
#include "core/Platform.h"
#include "printing/LabelSheet.h"

#include <QString>
#include <optional>

enum class MarginColumns { Ordinary, BarcodeLeftJustified, BarcodeCentered };

struct LabelMargins {
  int left = 0;    // print column
  int top = 0;     // blank lines
  int centre = 0;  // columns from `left` to the label's middle: centred lines centre there
};

// The size of the typed lines on a sheet: 10 points, or less where five lines of 10 points
// would not fit its labels.
double typedLabelPoints(const LabelSheet& sheet);

// Margins of a position 1..N of the sheet; none outside it.
std::optional<LabelMargins> labelMargins(const LabelSheet& sheet, int position, MarginColumns columns);

// An example range of the 30-label sheet ("15-18") taken to the same share of a sheet of
// `labels` positions ("5-6" of 10), so every example the user reads can be entered.
QString exampleRange(int start, int end, int labels);

// Every space and full stop removed, then trimmed.
QString cleanPositionEntry(const QString& answer);

struct EntryProblem {
  QString text;
  QString title;
  int icon = mb::Information;
};

// The shape checks of a cleaned entry for a sheet of `labels` positions, in order; the first
// failing one.
std::optional<EntryProblem> checkPositionEntry(const QString& entry, int labels);

// An entry split into start and end. Texts are kept as the form stores them.
struct PositionSplit {
  QString labelPos;      // start position as text
  QString labelEnd;      // end position as text (unchanged for a single position)
  bool hasRange = false; // 3 to 5 characters: start and end given
  bool countKnown = false;
  int count = 0;         // labels to print, when countKnown
  bool startAfterEnd = false;
};
PositionSplit splitPositionEntry(const QString& entry, const QString& previousEnd, int labels);

// The message for a range whose start exceeds its end.
EntryProblem startAfterEndProblem();
