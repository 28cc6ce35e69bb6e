#pragma once
// The 30-up label sheet: which print column and how many blank lines put text on each
// label position, and how the user's position entry ("12", "4-9") is read.
#include <QString>
#include <optional>

// Left margin (print column) by sheet column; top margin (blank lines) by sheet row.
inline constexpr int kLabelLeftMargin[3] = {2, 35, 68};
inline constexpr int kLabelLeftMarginBarcodeLeft[3] = {2, 27, 52};
inline constexpr int kLabelLeftMarginBarcodeCentered[3] = {0, 24, 49};
inline constexpr int kLabelTopMargin[10] = {3, 10, 16, 23, 30, 36, 43, 50, 56, 63};
inline constexpr int kLabelTopMarginBarcode[10] = {0, 2, 5, 8, 10, 13, 16, 18, 21, 23};

enum class MarginColumns { Ordinary, BarcodeLeftJustified, BarcodeCentered };

struct LabelMargins {
  int left = 0;
  int top = 0;
};

// Margins of a position 1..30; none outside the sheet.
std::optional<LabelMargins> labelMargins(int position, MarginColumns columns);

// Every space and full stop removed, then trimmed.
QString cleanPositionEntry(const QString& answer);

struct EntryProblem {
  QString text;
  QString title;
  int icon = 64;
};

// The shape checks of a cleaned entry, in order; the first failing one.
std::optional<EntryProblem> checkPositionEntry(const QString& entry);

// An entry split into start and end. Texts are kept as the form stores them.
struct PositionSplit {
  QString labelPos;      // start position as text
  QString labelEnd;      // end position as text (unchanged for a single position)
  bool hasRange = false; // 3 to 5 characters: start and end given
  bool countKnown = false;
  int count = 0;         // labels to print, when countKnown
  bool startAfterEnd = false;
};
PositionSplit splitPositionEntry(const QString& entry, const QString& previousEnd);

// The message for a range whose start exceeds its end.
EntryProblem startAfterEndProblem();
