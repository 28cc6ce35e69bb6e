#include "labelmaker/LabelMakerActions.h"

#include "core/Platform.h"
#include "core/Text.h"
#include "labelmaker/EnvelopeSizes.h"
#include "labelmaker/LabelPositions.h"

namespace labelmaker {

namespace {

const QString kPromptTitle = "Label position reading L to R";
const QString kPromptOrdinary =
    "Enter the label position [a number between 1 and 30] on which to print.  Example: label "
    "position 5 would be the middle label on the 2nd row of label sheet.  To print multiple labels, "
    "enter a range such as 4-9, 15-18, etc.  To print an entire sheet, enter 1-30.";
const QString kPromptBarcode =
    "Enter 1 or range between 1 and 30 on which to print barcodes.  Must begin with 1.  Example: "
    "label position 1 would be left-most label on 1st row of label sheet.  To print multiple "
    "labels, enter a range such as 1-3, 1-6, etc.  To print entire sheet, enter 1-30.";

void resetMargins(MainFormState& s) {
  s.txtLMLeftPad = "2";
  s.txtLMToppad = "3";
}

void writeMargins(MainFormState& s, int position, MarginColumns columns) {
  if (auto m = labelMargins(position, columns)) {
    s.txtLMLeftPad = QString::number(m->left);
    s.txtLMToppad = QString::number(m->top);
  }
}

void leaveMediumUnchosen(MainFormState& s) {
  s.lblLMPositionVisible = false;
  s.lblLMPosition.clear();
  clearMediumOptions(s);
  resetMargins(s);
}

// Label stock prints portrait without the envelope's controls; the window shows so while the
// position is asked.
void prepareForPositions(MainFormState& s) {
  selectPortrait(s);
  s.chkBold = false;
  s.chkBoldVisible = false;
  s.cboLMEnvelopeVisible = false;
  s.lblLMEnvSize.clear();
  s.lblLMPosition.clear();
}

}  // namespace

PositionEntry applyPositionEntry(MainFormState& s, const QString& answer, Platform& platform) {
  const QString entry = cleanPositionEntry(answer);
  s.LabelPos = entry;
  s.LabelRange = entry;
  auto refuse = [&](const EntryProblem& p) {
    platform.beep();
    platform.messageBox(p.text, p.icon, p.title);
    return PositionEntry::Refused;
  };
  if (auto problem = checkPositionEntry(entry)) return refuse(*problem);

  const PositionSplit split = splitPositionEntry(entry, s.LabelEnd);
  s.LabelPos = split.labelPos;
  s.LabelEnd = split.labelEnd;
  if (split.startAfterEnd) return refuse(startAfterEndProblem());
  if (split.countKnown) s.LabelCount = static_cast<int16_t>(split.count);

  // A start that is no position (no number, or below 1) reads as none.
  double start = text::roundHalfEven(text::val(s.LabelPos));
  if (start < 0) start = 0;
  // The prompt shows the ordinary table values even in barcode mode; the print job swaps
  // in the barcode columns when it re-reads the positions.
  if (start <= 30) writeMargins(s, static_cast<int>(start), MarginColumns::Ordinary);
  if (start > 30) return refuse({"Cannot be greater than 30", "Enter a number between 1 and 30", 48});
  if (start == 0) {
    leaveMediumUnchosen(s);
    return PositionEntry::None;
  }
  s.lblLMPosition = "Label Position " + s.LabelRange;
  s.lblLMPositionVisible = true;
  s.focus = "txtLMLine1";
  return PositionEntry::Accepted;
}

void writeMarginsForPosition(MainFormState& s, int position) {
  MarginColumns columns = MarginColumns::Ordinary;
  if (s.BarcodeMode == 1)
    columns = s.optLMCenter ? MarginColumns::BarcodeCentered : MarginColumns::BarcodeLeftJustified;
  writeMargins(s, position, columns);
}

void Form_Load(MainFormState& s) {
  s.lblLMInstruct = kInstructions;
  selectPortrait(s);
  selectLeftJustified(s);
  resetMargins(s);
  s.cboLMEnvelopeIndex = -1;
  s.cboLMEnvelopeVisible = false;
  s.focus = "txtLMLine1";
  s.chkBold = false;
  s.chkBoldVisible = false;
}

void cmdLMClear_Click(MainFormState& s) {
  s.chkBold = false;
  s.chkBoldVisible = false;
  s.cmdLMStartVisible = true;
  s.optLMLabelEnabled = true;
  s.optLMEnvelopeEnabled = true;
  s.cmdRetAddressVisible = false;
  for (QString& line : s.lines) line.clear();
  s.LabelPos = "0";
  s.lblBarcodeVisible = false;
  s.BarcodeMode = 0;
  clearMediumOptions(s);
  s.lblLMPositionVisible = false;
  s.cboLMEnvelopeVisible = false;
  s.lblLMPosition.clear();
  s.LabelPos = "0";
  s.EnvSize = "0";
  resetMargins(s);
  s.focus = "txtLMLine1";
}

void cmdBarcode_Click(MainFormState& s) {
  s.BarcodeMode = 1;
  s.focus = "txtLMLine2";  // the barcode's only line
}

void takeLabelLines(MainFormState& s, const std::array<QString, 5>& lines) {
  s.chkBold = false;
  s.chkBoldVisible = false;
  s.lines = lines;
  s.focus = "txtLMLine1";
}

void optPortrait_Click(MainFormState& s) { resetMargins(s); }
void optLandscape_Click(MainFormState& s) { s.focus = "txtLMLine1"; }
void optLMLeftjust_Click(MainFormState& s) { s.focus = "txtLMLine1"; }
void optLMCenter_Click(MainFormState& s) { s.focus = "txtLMLine1"; }

void optLMLabel_Click(MainFormState& s, Platform& platform) {
  // Asked again until the entry is accepted, or empty (Cancel) or 0.
  for (;;) {
    prepareForPositions(s);
    const QString answer = platform.inputBox(s.BarcodeMode ? kPromptBarcode : kPromptOrdinary, kPromptTitle, "1");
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

void selectLabelStock(MainFormState& s, Platform& platform) {
  s.optLMLabel = true;
  s.optLMEnvelope = false;
  optLMLabel_Click(s, platform);
}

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
