// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer a print job prints to: the print dialog that chooses it and the surface the
// job draws on. Platform::printDevice() hands one out for every job.
#include <QString>

class PrintSurface;

// What a print job asks of the print dialog.
struct PrintDialogRequest {
  int flags = 0;           // 4: Selection choice disabled
  int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;  // 0: no page range
  QString documentName = "print";  // what is printed: the start of the PDF file name offered
};

// What the print dialog answered. Cancelling never returns: it raises Err::Cancelled.
struct PrintDialogResult {
  int copies = 1;
  bool selection = false;  // the user chose to print the selection (flag 1)
  int fromPage = 0, toPage = 0;  // the pages chosen; 0: every page
};

class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual PrintSurface& surface() = 0;
  // Shows the print dialog; throws AppError{Err::Cancelled} when the user cancels.
  virtual PrintDialogResult showDialog(const PrintDialogRequest& request) = 0;
};
