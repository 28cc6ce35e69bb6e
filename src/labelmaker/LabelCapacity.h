// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many characters a line of a label holds at the window's settings, and what the window
// says of the typed lines before anything is printed: a line longer than a label, or a setting
// that matches no label sheet. Printing still prints the lines as typed.
#include "labelmaker/MainFormState.h"
#include "printing/LabelSheet.h"

// Characters of the typed lines' Courier New that stay inside every label of the sheet, for
// left-justified or centred lines.
int labelLineCapacity(const LabelSheet& sheet, bool centered);

struct LineHint {
  QString text;          // "" when there is nothing to say (an envelope, or barcode mode)
  bool warning = false;  // shown flagged: the labels will not come out as typed
};

LineHint lineHint(const MainFormState& s);
