// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/QueuePrintDevice.h"

#include "printing/PrinterSurface.h"

#include <QPrinter>
#include <QPrinterInfo>

// The QPrinter is made first and owned here, because the surface built next keeps a reference to
// it. So printer_ must outlive surface_.
QueuePrintDevice::QueuePrintDevice(const QString& queue, int copies)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), copies_(copies) {
  printer_->setPrinterName(queue);
  surface_ = std::make_unique<PrinterSurface>(*printer_, PainterSurface::Output::JobPerDocument);
  // Some printer models take envelopes differently; the queue's name seldom says which.
  surface_->setPrinterModel(QPrinterInfo::printerInfo(queue).makeAndModel());
}

// The surface is reset explicitly here. Its destructor finishes the printer's document, so it must
// run while the QPrinter it refers to still exists.
QueuePrintDevice::~QueuePrintDevice() { surface_.reset(); }

PrintSurface& QueuePrintDevice::surface() { return *surface_; }

// No dialog is shown. Only the job name is set from the request, and the copies are the ones given
// to the constructor.
PrintDialogResult QueuePrintDevice::showDialog(const PrintDialogRequest& request) {
  printer_->setDocName(request.documentName);
  return {copies_, false};
}

// Names come straight from the system's printer list. An empty list means no queue is installed.
QStringList printQueueNames() { return QPrinterInfo::availablePrinterNames(); }
