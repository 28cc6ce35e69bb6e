// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/LabelMakerActions.h"

#include "core/Platform.h"
#include "core/Text.h"
#include "printing/EnvelopeSizes.h"
#include "labelmaker/LabelPositions.h"

#include <algorithm>
#include <QCoreApplication>

namespace labelmaker {

namespace {

// Title of the input box that optLMLabel_Click shows.
const QString kPromptTitle = QT_TRANSLATE_NOOP("Messages", "Label position reading L to R");
// %1: the sheet's labels; %2: where position 5 is on the sheet, in words; %3, %4: ranges of
// the sheet.
const QString kPromptOrdinary =
    "Enter the label position [a number between 1 and %1] on which to print.  Example: label "
    "position 5 would be %2 of label sheet.  To print multiple labels, "
    "enter a range such as %3, %4, etc.  To print an entire sheet, enter 1-%1.";
// %2, %3: the first row, and the first two rows.
const QString kPromptBarcode =
    "Enter 1 or range between 1 and %1 on which to print barcodes.  Must begin with 1.  Example: "
    "label position 1 would be left-most label on 1st row of label sheet.  To print multiple "
    "labels, enter a range such as %2, %3, etc.  To print entire sheet, enter 1-%1.";

// Where position 5 is, in words: "the middle label on the 2nd row".
QString positionFiveWords(const LabelSheet& sheet) {
  // Position 5 is index 4 on the sheet. With 3 columns: column 1 and row 2, giving "the middle
  // label on the 2nd row". With 2 columns: column 0 and row 3, giving "the left-most label on the
  // 3rd row".
  const int column = 4 % sheet.columns, row = 4 / sheet.columns + 1;
  static const char* const kOrdinals[] = {"1st", "2nd", "3rd"};
  // Only rows 1 to 3 have ordinals in the table; row 5 becomes "5th".
  const QString rowName = row <= 3 ? kOrdinals[row - 1] : QString::number(row) + "th";
  QString which;
  if (sheet.columns % 2 == 1 && column == sheet.columns / 2) which = "the middle label";
  else if (column == 0) which = "the left-most label";
  else if (column == sheet.columns - 1) which = "the right-most label";
  else which = QString("label %1 from the left").arg(column + 1);
  return which + " on the " + rowName + " row";
}

// Where the cursor goes after an option or a position: the first line, or in barcode mode the
// barcode's own line (Line #1 must stay blank there).
int typingLine(const MainFormState& s) { return s.BarcodeMode == 1 ? 2 : 1; }

// The margins of the sheet's first label.
void resetMargins(MainFormState& s) {
  // When the sheet gives no margins for its first label, the boxes fall back to left 1 and top 0.
  const std::optional<LabelMargins> m = labelMargins(chosenSheet(s), 1, MarginColumns::Ordinary);
  s.txtLMLeftPad = QString::number(m ? m->left : 1);
  s.txtLMToppad = QString::number(m ? m->top : 0);
}

void writeMargins(MainFormState& s, int position, MarginColumns columns) {
  // A position with no margins on the sheet leaves both boxes unchanged.
  if (auto m = labelMargins(chosenSheet(s), position, columns)) {
    s.txtLMLeftPad = QString::number(m->left);
    s.txtLMToppad = QString::number(m->top);
  }
}

// Hides the position, unchecks both media, and puts the margins back to the first label's.
void leaveMediumUnchosen(MainFormState& s) {
  s.lblLMPositionVisible = false;
  s.lblLMPosition.clear();
  clearMediumOptions(s);
  resetMargins(s);
}

// Label stock prints portrait without the envelope's controls; the window shows so while the
// position is asked.
void prepareForPositions(MainFormState& s) {
  // Also turns Bold off and hides it along with the envelope size list, since label stock shows
  // neither.
  selectPortrait(s);
  s.chkBold = false;
  s.chkBoldVisible = false;
  s.cboLMEnvelopeVisible = false;
  s.lblLMEnvSize.clear();
  s.lblLMPosition.clear();
}

}  // namespace

// Stores the cleaned entry in LabelRange even when it is refused. A refusal beeps, shows the
// problem's message and returns Refused, so optLMLabel_Click asks again.
PositionEntry applyPositionEntry(MainFormState& s, const QString& answer, Platform& platform) {
  const QString entry = cleanPositionEntry(answer);
  s.LabelRange = entry;
  auto refuse = [&](const EntryProblem& p) {
    platform.beep();
    platform.messageBox(p.text, p.icon, p.title);
    return PositionEntry::Refused;
  };
  const int labels = chosenSheet(s).count();
  const QString n = QString::number(labels);
  if (auto problem = checkPositionEntry(entry, labels)) return refuse(*problem);

  // LabelEnd is updated before the start-after-end check, so a refused entry still leaves its end
  // behind.
  const PositionSplit split = splitPositionEntry(entry, s.LabelEnd, labels);
  s.LabelEnd = split.labelEnd;
  if (split.startAfterEnd) return refuse(startAfterEndProblem());
  // LabelCount changes only when the split could work out a count.
  if (split.countKnown) s.LabelCount = static_cast<int16_t>(split.count);

  // A start that is no position (no number, or below 1) reads as none.
  double start = text::roundHalfEven(text::val(split.labelPos));
  if (start < 0) start = 0;
  // The prompt shows the ordinary table values even in barcode mode; the print job swaps
  // in the barcode columns when it re-reads the positions.
  if (start <= labels) writeMargins(s, static_cast<int>(start), MarginColumns::Ordinary);
  // On a 30-label sheet a start of 31 is refused with "Cannot be greater than 30".
  if (start > labels) return refuse({QCoreApplication::translate("Messages", "Cannot be greater than %1").arg(n), QCoreApplication::translate("Messages", "Enter a number between 1 and %1").arg(n),
                                  mb::Exclamation});
  s.LabelPos = static_cast<int>(start);
  // A start of 0 (no number, or below 1) leaves no medium chosen and returns None, which also ends
  // the optLMLabel_Click loop.
  if (start == 0) {
    leaveMediumUnchosen(s);
    return PositionEntry::None;
  }
  // The label shows the whole entry, for example "Label Position 4-9", not just the start.
  s.lblLMPosition = "Label Position " + s.LabelRange;
  s.lblLMPositionVisible = true;
  s.focusLine = typingLine(s);
  return PositionEntry::Accepted;
}

// In barcode mode the margins come from the barcode columns, centred or left-justified to match
// the justify option.
void writeMarginsForPosition(MainFormState& s, int position) {
  MarginColumns columns = MarginColumns::Ordinary;
  if (s.BarcodeMode == 1)
    columns = s.optLMCenter ? MarginColumns::BarcodeCentered : MarginColumns::BarcodeLeftJustified;
  writeMargins(s, position, columns);
}

// Starts portrait and left-justified with first-label margins, no envelope size chosen and Bold
// hidden.
void Form_Load(MainFormState& s) {
  s.lblLMInstruct = kInstructions;
  selectPortrait(s);
  selectLeftJustified(s);
  resetMargins(s);
  s.cboLMEnvelopeIndex = -1;
  s.cboLMEnvelopeVisible = false;
  s.focusLine = 1;
  s.chkBold = false;
  s.chkBoldVisible = false;
}

// Returns the window to its starting state: lines empty, barcode mode off, no medium or position,
// no envelope size, Start shown, both media options enabled, first-label margins.
void cmdLMClear_Click(MainFormState& s) {
  s.chkBold = false;
  s.chkBoldVisible = false;
  s.cmdLMStartVisible = true;
  s.optLMLabelEnabled = true;
  s.optLMEnvelopeEnabled = true;
  s.cmdRetAddressVisible = false;
  for (QString& line : s.lines) line.clear();
  s.LabelPos = 0;
  s.lblBarcodeVisible = false;
  s.BarcodeMode = 0;
  clearMediumOptions(s);
  s.lblLMPositionVisible = false;
  s.cboLMEnvelopeVisible = false;
  s.lblLMPosition.clear();
  s.LabelPos = 0;
  s.EnvSize = 0;
  resetMargins(s);
  s.focusLine = 1;
}

void cmdBarcode_Click(MainFormState& s) {
  s.BarcodeMode = 1;
  s.focusLine = 2;  // the barcode's only line
}

// New lines replace all five and turn Bold off.
void takeLabelLines(MainFormState& s, const std::array<QString, 5>& lines) {
  s.chkBold = false;
  s.chkBoldVisible = false;
  s.lines = lines;
  s.focusLine = 1;
}

// Choosing the sheet already in use changes nothing. An unknown name falls back to the default
// sheet's name. With label stock chosen, the old position no longer applies, so the medium is left
// unchosen.
void chooseSheet(MainFormState& s, const QString& name) {
  if (s.sheet == name) return;
  s.sheet = sheetOrDefault(name, kDefaultLabelSheet).name;
  if (s.optLMLabel) leaveMediumUnchosen(s);
  resetMargins(s);
}

const LabelSheet& chosenSheet(const MainFormState& s) { return sheetOrDefault(s.sheet, kDefaultLabelSheet); }

QString positionPrompt(const MainFormState& s) {
  const LabelSheet& sheet = chosenSheet(s);
  const int labels = sheet.count();
  const QString n = QString::number(labels);
  // On a 3-column, 30-label sheet the barcode examples are "1-3" and "1-6"; on sheets with few
  // labels, min caps both at the label count.
  if (s.BarcodeMode) {
    const auto firstRows = [&](int rows) { return "1-" + QString::number(std::min(labels, rows * sheet.columns)); };
    return kPromptBarcode.arg(n, firstRows(1), firstRows(2));
  }
  return kPromptOrdinary.arg(n, positionFiveWords(sheet), exampleRange(4, 9, labels), exampleRange(15, 18, labels));
}

void optPortrait_Click(MainFormState& s) { resetMargins(s); }
void optLandscape_Click(MainFormState& s) { s.focusLine = typingLine(s); }
void optLMLeftjust_Click(MainFormState& s) { s.focusLine = typingLine(s); }
void optLMCenter_Click(MainFormState& s) { s.focusLine = typingLine(s); }

// The window is reset for label stock before every prompt, and "1" is offered as the default
// answer.
void optLMLabel_Click(MainFormState& s, Platform& platform) {
  // Asked again until the entry is accepted, or empty (Cancel) or 0.
  for (;;) {
    prepareForPositions(s);
    const QString answer = platform.inputBox(positionPrompt(s), kPromptTitle, "1");
    if (applyPositionEntry(s, answer, platform) != PositionEntry::Refused) return;
  }
}

void selectPortrait(MainFormState& s) {
  s.optPortrait = true;
  s.optLandscape = false;
  optPortrait_Click(s);
}

void selectLandscape(MainFormState& s) {
  s.optLandscape = true;
  s.optPortrait = false;
  optLandscape_Click(s);
}

void selectLeftJustified(MainFormState& s) {
  s.optLMLeftjust = true;
  s.optLMCenter = false;
  optLMLeftjust_Click(s);
}

void selectCentered(MainFormState& s) {
  s.optLMCenter = true;
  s.optLMLeftjust = false;
  optLMCenter_Click(s);
}

// Checks label stock as a click would, then runs the prompting loop.
void selectLabelStock(MainFormState& s, Platform& platform) {
  s.optLMLabel = true;
  s.optLMEnvelope = false;
  optLMLabel_Click(s, platform);
}

// Takes the positions in one attempt with no prompt. The outcome, including Refused, goes back to
// the caller.
PositionEntry chooseLabelStock(MainFormState& s, const QString& positions, Platform& platform) {
  s.optLMLabel = true;
  s.optLMEnvelope = false;
  prepareForPositions(s);
  return applyPositionEntry(s, positions, platform);
}

void clearMediumOptions(MainFormState& s) {
  s.optLMLabel = false;
  s.optLMEnvelope = false;
}

}  // namespace labelmaker
