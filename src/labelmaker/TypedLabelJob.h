// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's Print command: the typed lines on label stock (one or a range of
// positions of the chosen label sheet), on an envelope, or as barcode labels.
#include "labelmaker/MainFormState.h"
#include "printing/EnvelopeSizes.h"
#include "printing/JobResult.h"
#include "printing/ShortenedLabels.h"

#include <QCoreApplication>

class Platform;
class PrintDevice;

namespace labelmaker {

inline const QString kNoReturnAddressMessage = QT_TRANSLATE_NOOP(
    "Messages", "No return address is saved.  Type it in File > Settings, or clear Print return address.");
inline const QString kNoReturnAddressTitle = QT_TRANSLATE_NOOP("Messages", "Print return address");

// Runs the checks (each shows its message and ends the command), the print dialog and one
// copy pass per copy. `warnings` gets each label position whose lines were shortened to fit;
// with its `strict`, a shortening refuses the job before the print dialog.
JobResult cmdLMStart_Click(MainFormState& s, Platform& platform, PrintDevice& device,
                           LabelWarnings* warnings = nullptr);

// Spaces that centre a text of this length around column L + centreColumns (half to even).
int centringSpaces(qsizetype length, int centreColumns);

// Now shared with the list's envelopes (printing/EnvelopeSizes.h).
using ::isSpecialPrinterModel;

}  // namespace labelmaker
