#include "cli/CliPlatform.h"

#include "core/AppError.h"
#include "printing/PainterSurface.h"
#include "printing/PdfPrintDevice.h"



MsgResult CliPlatform::messageBox(const QString& text, int flags, const QString& title) {
  err_ << title << ": " << text << Qt::endl;
  switch (mb::buttonsOf(flags)) {
    case mb::YesNo:
    case mb::YesNoCancel: return MsgResult::No;
    case mb::RetryCancel:
    case mb::OKCancel: return MsgResult::Cancel;
    default: return MsgResult::OK;
  }
}

QString CliPlatform::inputBox(const QString&, const QString&, const QString&) { return {}; }

std::unique_ptr<PrintDevice> CliPlatform::printDevice() {
  if (pdfPath_.isEmpty()) throw AppError{482, "No output file named"};
  auto device = std::make_unique<PdfPrintDevice>(pdfPath_, copies_);
  if (!printerName_.isEmpty()) device->painterSurface().setDeviceName(printerName_);
  return device;
}
