// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PdfPrintDevice.h"

#include "printing/PrinterSurface.h"

#include <QPrinter>

PdfPrintDevice::PdfPrintDevice(const QString& path, int copies, bool selection)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  surface_ = std::make_unique<PrinterSurface>(*printer_, PainterSurface::Output::SingleFile);
  surface_->writeFile(path);
  answer_.copies = copies;
  answer_.selection = selection;
}

// The surface holds a reference to *printer_, so it is destroyed before the printer.
PdfPrintDevice::~PdfPrintDevice() { surface_.reset(); }

PrintSurface& PdfPrintDevice::surface() { return *surface_; }

PrintDialogResult PdfPrintDevice::showDialog(const PrintDialogRequest&) {
  // A path that cannot be written is reported here, before the job draws anything. Otherwise the
  // copies and selection fixed at construction come back, whatever the request asks.
  surface_->throwIfUnwritable();
  return answer_;
}
