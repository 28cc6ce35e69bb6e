// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliPlatform.h"

#include "cli/CliReporter.h"
#include "core/AppError.h"
#include "printing/PrinterSurface.h"
#include "printing/PdfPrintDevice.h"
#include "printing/QueuePrintDevice.h"

// The message is written to err on one line, since no one can answer it. The answer given is the
// one that commits to nothing: No for yes/no questions, Cancel where a Cancel button exists, and
// OK otherwise.
MsgResult CliPlatform::messageBox(const QString& text, int flags, const QString& title) {
  err_ << oneLineEscaped(title) << ": " << oneLineEscaped(text) << Qt::endl;
  switch (mb::buttonsOf(flags)) {
    case mb::YesNo:
    case mb::YesNoCancel: return MsgResult::No;
    case mb::SaveDiscardCancel: return MsgResult::Cancel;
    case mb::RetryCancel:
    case mb::OKCancel: return MsgResult::Cancel;
    default: return MsgResult::OK;
  }
}

// Input boxes always answer with an empty string.
QString CliPlatform::inputBox(const QString&, const QString&, const QString&) { return {}; }

// A named printer queue takes precedence, then the PDF path. When neither is set, a PrinterError
// is thrown. A printer model, when set, is passed to either device's painter surface.
std::unique_ptr<PrintDevice> CliPlatform::printDevice() {
  if (!output_.printer.isEmpty()) {
    auto device = std::make_unique<QueuePrintDevice>(output_.printer, output_.copies);
    if (!printerModel_.isEmpty()) device->painterSurface().setPrinterModel(printerModel_);
    return device;
  }
  if (output_.path.isEmpty()) throw AppError{Err::PrinterError, "No output file named"};
  auto device = std::make_unique<PdfPrintDevice>(output_.path, output_.copies);
  if (!printerModel_.isEmpty()) device->painterSurface().setPrinterModel(printerModel_);
  return device;
}

QStringList CliPlatform::printerNames() { return printQueueNames(); }

// Unlike printDevice, this device is made from the queue name alone and gets no printer model.
std::unique_ptr<PrintDevice> CliPlatform::printerDevice(const QString& name) {
  return std::make_unique<QueuePrintDevice>(name);
}

namespace {

class StreamProgress : public Progress {
 public:
  StreamProgress(QTextStream& err, const QString& text, int total, bool show)
      : err_(err), text_(text), total_(total), show_(show) {}
  // every is total/100 and at least 1. A total of 250 gives every 2 and about 125 lines; a total
  // of 0 or 50 gives every 1. The final step is always printed, and step always returns true.
  bool step(int done) override {
    // About a hundred lines for a long job, whatever its size.
    const int every = std::max(1, total_ / 100);
    if (show_ && (done % every == 0 || done == total_)) err_ << text_ << ": " << done << "/" << total_ << Qt::endl;
    return true;
  }

 private:
  QTextStream& err_;
  QString text_;
  int total_;
  bool show_;
};

}  // namespace

// The progress shares the platform's error stream and follows the setting made by setShowProgress.
std::unique_ptr<Progress> CliPlatform::progress(const QString& text, int total) {
  return std::make_unique<StreamProgress>(err_, text, total, showProgress_);
}
