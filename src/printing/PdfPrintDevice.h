// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print device that writes one PDF file: every document of the job follows the previous
// one on a new page. Its dialog answers a fixed number of copies without showing anything.
// The file appears, whole, when the job ends; a failed job leaves an existing file as it was.
#include "printing/PrintDevice.h"

#include <memory>

class QPrinter;
class PrinterSurface;

class PdfPrintDevice : public PrintDevice {
 public:
  explicit PdfPrintDevice(const QString& path, int copies = 1, bool selection = false);
  ~PdfPrintDevice() override;
  PrintSurface& surface() override;
  PrintDialogResult showDialog(const PrintDialogRequest& request) override;
  PrinterSurface& painterSurface() { return *surface_; }

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PrinterSurface> surface_;
  PrintDialogResult answer_;
};
