#include "labelmaker/LabelPositions.h"

#include "core/Text.h"

std::optional<LabelMargins> labelMargins(int position, MarginColumns columns) {
  if (position < 1 || position > 30) return std::nullopt;
  const int column = (position - 1) % 3;
  const int row = (position - 1) / 3;
  LabelMargins m;
  switch (columns) {
    case MarginColumns::Ordinary:
      m = {kLabelLeftMargin[column], kLabelTopMargin[row]};
      break;
    case MarginColumns::BarcodeLeftJustified:
      m = {kLabelLeftMarginBarcodeLeft[column], kLabelTopMarginBarcode[row]};
      break;
    case MarginColumns::BarcodeCentered:
      m = {kLabelLeftMarginBarcodeCentered[column], kLabelTopMarginBarcode[row]};
      break;
  }
  return m;
}

QString cleanPositionEntry(const QString& answer) {
  QString s = answer;
  s.remove(u' ');
  s.remove(u'.');
  return text::trim(s);
}

std::optional<EntryProblem> checkPositionEntry(const QString& entry) {
  if (!entry.contains(u'-') && entry.size() > 2)
    return EntryProblem{
        "Use a dash when specifying a range of labels to print.  Examples: 1-30, 5-8, 15-22.  Each "
        "number represents a label position on label sheet.",
        "Include dash for range of labels", 64};
  if (text::val(text::right(entry, 2)) > 30)
    return EntryProblem{"Label position cannot exceed 30", "Maximum is 30", 64};
  if (entry.size() == 5 && entry[1] == u'-')
    return EntryProblem{"No more than 30 labels may be printed.  To print an entire sheet, enter 1-30.",
                        "Maximum is 30", 64};
  // Six characters or more can only be a number past the sheet (or noise); reading it as
  // its leading number would print a stale count of labels.
  if (entry.size() > 5) return EntryProblem{"Label position cannot exceed 30", "Maximum is 30", 64};
  return std::nullopt;
}

PositionSplit splitPositionEntry(const QString& entry, const QString& previousEnd) {
  PositionSplit s;
  s.labelPos = entry;
  s.labelEnd = previousEnd;
  switch (entry.size()) {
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
  return {"Label starting position cannot exceed ending position.", "Try again", 64};
}
