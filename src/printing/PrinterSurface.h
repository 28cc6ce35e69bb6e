// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The surface of a QPrinter (a system printer or a PDF file) as the print devices use it:
// a PDF file goes through a PdfOutputFile, so it appears, whole, only when the job ends;
// and the printer's make and model are known to the jobs.
#include "printing/PainterSurface.h"
#include "printing/PdfOutputFile.h"

#include <memory>

class PrinterSurface : public PainterSurface {
 public:
  PrinterSurface(QPrinter& printer, Output output);
  ~PrinterSurface() override;

  // From now on the printer writes its PDF into a temporary file that becomes target when
  // the job ends.
  void writeFile(const QString& target);
  // Throws the OutputFileError of a file that cannot be written at all (a missing folder):
  // the print dialog and the first page say so before anything is printed.
  void throwIfUnwritable() const;

  void setPrinterModel(const QString& makeAndModel) { model_ = makeAndModel; }
  QString printerModel() const override { return model_; }
  void endJob() override;

 protected:
  void beginDocument() override;
  void startPage(bool firstOfDocument) override;

 private:
  QPrinter& printer_;
  std::unique_ptr<PdfOutputFile> file_;
  QString model_;
  bool began_ = false;  // a document was begun: the PDF file must be there at the end
};
