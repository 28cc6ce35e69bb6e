// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a print job ended, for the window (which has shown any message already) and for the
// command line (which turns it into its exit code).
enum class JobResult {
  Printed,  // everything asked for went to the printer
  Refused,  // a check said why in a message box, or the user cancelled the print dialog
  Failed,   // the printer failed; the printer message was shown and the document killed
};
