// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrinterSurface.h"

#include <QPrinter>

PrinterSurface::PrinterSurface(QPrinter& printer, Output output) : PainterSurface(printer, output), printer_(printer) {}

PrinterSurface::~PrinterSurface() {
  // The PDF writer closes its file here; the temporary file goes after it, unless the job
  // ended and it became the target.
  finish();
}

void PrinterSurface::writeFile(const QString& target) {
  file_ = std::make_unique<PdfOutputFile>(target);
  printer_.setOutputFileName(file_->writePath());
}

void PrinterSurface::throwIfUnwritable() const {
  if (file_) file_->throwIfUnwritable();
}

void PrinterSurface::beginDocument() {
  throwIfUnwritable();
  began_ = true;
  PainterSurface::beginDocument();
}

void PrinterSurface::startPage(bool firstOfDocument) {
  try {
    PainterSurface::startPage(firstOfDocument);
  } catch (const AppError&) {
    // Into a file, a page the writer refuses is a file it cannot write (a full disk).
    if (file_) file_->throwWriteFailure();
    throw;
  }
}

void PrinterSurface::endJob() {
  finish();
  if (file_) file_->commit(began_);
}
