// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's handlers for the typed-label part: start-up, the option buttons,
// Clear Form and the label position prompt. Selecting an option from code runs its
// handler, as a click does; clearing one runs nothing.
#include "labelmaker/MainFormState.h"

class Platform;

namespace labelmaker {

// What became of a label position entry.
enum class PositionEntry {
  Accepted,  // the medium is label stock at these positions
  Refused,   // a message said why; the prompt asks again
  None,      // empty (the prompt's Cancel) or 0: no medium is chosen
};

inline const QString kInstructions = QT_TRANSLATE_NOOP("Messages",
    "Zentrova prints labels (compatible with Avery 5160 and 8160 labels and the common Letter and A4 sheets) "
    "and envelopes.\r\n"
    "Power tip: click 'Search Contacts' to print labels for a specific subset of your contacts.");

void Form_Load(MainFormState& s);
void cmdLMClear_Click(MainFormState& s);
// Barcode Labels: the next print job prints Line #2 as barcode labels.
void cmdBarcode_Click(MainFormState& s);

void optPortrait_Click(MainFormState& s);
void optLandscape_Click(MainFormState& s);
void optLMLeftjust_Click(MainFormState& s);
void optLMCenter_Click(MainFormState& s);
void optLMLabel_Click(MainFormState& s, Platform& platform);

// Select an option (clearing the others of its group) and run its handler.
void selectPortrait(MainFormState& s);
void selectLandscape(MainFormState& s);
void selectLeftJustified(MainFormState& s);
void selectCentered(MainFormState& s);
void selectLabelStock(MainFormState& s, Platform& platform);
void clearMediumOptions(MainFormState& s);

// One answer to the position prompt, checked and applied (margins, caption, count), once the
// window is ready for positions (portrait, no envelope controls).
PositionEntry applyPositionEntry(MainFormState& s, const QString& answer, Platform& platform);
// Label stock with the positions given at once, as the command line chooses it.
PositionEntry chooseLabelStock(MainFormState& s, const QString& positions, Platform& platform);

// Lines handed over by Print Label of a contact window: they replace the typed lines, Bold is
// unchecked and hidden, and the cursor goes to the first line. Medium, orientation,
// alignment and positions stay as the user left them.
void takeLabelLines(MainFormState& s, const std::array<QString, 5>& lines);

// Another label sheet: its positions differ, so a position chosen on the old sheet is given
// up (Label stock asks again) and the margins are the new sheet's first label's.
void chooseSheet(MainFormState& s, const QString& name);

// The sheet Label stock prints on (an unknown name: the default sheet).
const LabelSheet& chosenSheet(const MainFormState& s);
// The position prompt's text for the chosen sheet and mode.
QString positionPrompt(const MainFormState& s);

// The print job's look-up: writes the margin boxes for a position from the barcode columns
// while barcode mode is on, else the ordinary ones; a position outside the sheet changes nothing.
void writeMarginsForPosition(MainFormState& s, int position);

}  // namespace labelmaker
