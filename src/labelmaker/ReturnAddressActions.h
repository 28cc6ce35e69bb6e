// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's return-address command (button cmdRetAddress and File > Return Address
// Labels): a sheet of 80 labels from the first three typed lines, or the waiting state
// that asks for them. With those lines empty it first offers the saved return address.
#include "labelmaker/MainFormState.h"
#include "printing/JobResult.h"
#include "printing/SheetCatalogue.h"
#include "printing/ShortenedLabels.h"

#include <QCoreApplication>

class Platform;

namespace labelmaker {

inline const QString kSavedReturnAddressTitle = QT_TRANSLATE_NOOP("Messages", "Saved return address");

// The sheet the return-address command prints on.
inline const LabelSheet& returnAddressSheet() { return sheetOrDefault(kDefaultReturnSheet, kDefaultReturnSheet); }

struct ReturnAddressRun {
  JobResult result = JobResult::Refused;  // Printed once any sheet was printed and nothing failed
  int sheets = 0;                         // each copy of each round counts
};

// Each round ("print another page?") takes a printer of its own from the platform, so each
// print dialog's choice (printer or file, copies) is honoured, and each round's sheets are
// finished (a PDF file written) before the question is asked. `warnings` gets the labels the
// last round shortened; with its `strict`, a shortening refuses the round before its dialog.
ReturnAddressRun cmdRetAddress_Click(MainFormState& s, Platform& platform,
                                     const LabelSheet& sheet = returnAddressSheet(), LabelWarnings* warnings = nullptr);

}  // namespace labelmaker
