#pragma once
// The main window's Print command: the typed lines on label stock (one or a range of
// positions of the 30-up sheet), on an envelope, or as barcode labels.
#include "labelmaker/MainFormState.h"
#include "printing/JobResult.h"

class Platform;
class PrintDevice;

namespace labelmaker {

// Runs the checks (each shows its message and ends the command), the print dialog and one
// copy pass per copy.
JobResult cmdLMStart_Click(MainFormState& s, Platform& platform, PrintDevice& device);

// Spaces that centre a text of this length around column L + 15 (half to even).
int centringSpaces(qsizetype length);

// True for the printer models that take envelopes on the #10 paper size.
bool isSpecialPrinterModel(const QString& deviceName);

}  // namespace labelmaker
