// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A system print queue named beforehand, printed to without a dialog: the command line's
// --printer and the alignment sheet. As after the print dialog, each copy is a job of its own.
#include "printing/PrintDevice.h"

#include <QStringList>
#include <memory>

class QPrinter;
class PrinterSurface;

class QueuePrintDevice : public PrintDevice {
 public:
  explicit QueuePrintDevice(const QString& queue, int copies = 1);
  ~QueuePrintDevice() override;
  PrintSurface& surface() override;
  // Answers the copies asked for; names the job after the document.
  PrintDialogResult showDialog(const PrintDialogRequest& request) override;
  PrinterSurface& painterSurface() { return *surface_; }

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PrinterSurface> surface_;
  int copies_;
};

// The print queues of the system, by name.
QStringList printQueueNames();
