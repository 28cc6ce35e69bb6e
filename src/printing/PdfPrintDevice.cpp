#include "printing/PdfPrintDevice.h"

#include "printing/PainterSurface.h"

#include <QPrinter>

PdfPrintDevice::PdfPrintDevice(const QString& path, int copies, bool selection)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(path);
  surface_ = std::make_unique<PainterSurface>(*printer_, PainterSurface::Output::SingleFile);
  answer_.copies = copies;
  answer_.selection = selection;
}

PdfPrintDevice::~PdfPrintDevice() { surface_.reset(); }

PrintSurface& PdfPrintDevice::surface() { return *surface_; }

PrintDialogResult PdfPrintDevice::showDialog(const PrintDialogRequest&) { return answer_; }
