// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's Print command: the typed lines on label stock (one or a range of
// positions of the chosen label sheet), on an envelope, or as barcode labels.
#include "labelmaker/MainFormState.h"
#include "printing/JobResult.h"

class Platform;
class PrintDevice;

namespace labelmaker {

// Runs the checks (each shows its message and ends the command), the print dialog and one
// copy pass per copy.
JobResult cmdLMStart_Click(MainFormState& s, Platform& platform, PrintDevice& device);

// Spaces that centre a text of this length around column L + centreColumns (half to even).
int centringSpaces(qsizetype length, int centreColumns);

// True for the printer models that take envelopes on the #10 paper size, named in the
// printer's name (a driver name, exactly) or in the print queue's make and model (any case;
// "HP DeskJet 640C/642C/648C" stands for each of the three models). Queue names cannot hold
// the model names, so on this platform the make and model is what usually tells.
bool isSpecialPrinterModel(const QString& deviceName, const QString& makeAndModel = {});

}  // namespace labelmaker
