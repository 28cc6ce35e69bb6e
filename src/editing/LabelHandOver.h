#pragma once
// Print Label of the Contact Information window: the contact's name and address become
// the main window's five typed lines, where the user prints them with the label prompt.
#include "app/MainFormState.h"
#include "editing/ContactFormFields.h"

// The five lines for the fields as they stand on screen.
std::array<QString, 5> labelLinesFor(const FieldTexts& fields);

// Fills the main window's lines, unchecks and hides Bold and asks for the focus in the
// first line. Medium, orientation, alignment and positions stay as the user left them.
void handOverToMainForm(MainFormState& s, const FieldTexts& fields);
