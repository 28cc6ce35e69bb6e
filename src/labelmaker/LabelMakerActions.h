#pragma once
// The main window's handlers for the typed-label part: start-up, the option buttons,
// Clear Form and the label position prompt. Selecting an option from code runs its
// handler, as a click does; clearing one runs nothing.
#include "labelmaker/MainFormState.h"

class Platform;

namespace labelmaker {

inline const QString kInstructions =
    "Zentrova prints labels (compatible with Avery 5160 and 8160 labels) and envelopes.\r\n"
    "Power tip: click 'Search Contacts' to print labels for a specific subset of your contacts.";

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

// Lines handed over by Print Label of a contact window: they replace the typed lines, Bold is
// unchecked and hidden, and the cursor goes to the first line. Medium, orientation,
// alignment and positions stay as the user left them.
void takeLabelLines(MainFormState& s, const std::array<QString, 5>& lines);

// The print job's look-up: writes the margin boxes for a position from the barcode columns
// while barcode mode is on, else the ordinary ones; a position outside the sheet changes nothing.
void writeMarginsForPosition(MainFormState& s, int position);

}  // namespace labelmaker
