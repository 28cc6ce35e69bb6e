// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform of the command line: messages go to standard error, prompts answer as Cancel
// does (commands pass their answers as options), and print jobs write one PDF file with the
// requested number of copies, or print to a print queue.
#include "cli/CliPdfOutput.h"
#include "core/Platform.h"
#include "printing/PrintDevice.h"

#include <QTextStream>

class CliPlatform : public Platform {
 public:
  explicit CliPlatform(QTextStream& err) : err_(err) {}
  void setPdf(const QString& path, int copies) { output_ = {path, {}, copies}; }
  void setOutput(const PdfOutput& output) { output_ = output; }
  // The make and model the jobs see (some printer models are handled specially).
  void setPrinterModel(const QString& model) { printerModel_ = model; }
  void setToday(const QDate& d) { today_ = d; }
  QTextStream& errorStream() { return err_; }

  MsgResult messageBox(const QString& text, int flags, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override;
  QString openFileDialog(const FileDialogRequest&) override { return {}; }
  std::unique_ptr<PrintDevice> printDevice() override;
  QStringList printerNames() override;
  std::unique_ptr<PrintDevice> printerDevice(const QString& name) override;
  void printPreview(const std::function<void(PrintDevice&)>&, const PageDecorator&) override {}
  // Silent unless asked for: then "text: done/total" lines on standard error.
  void setShowProgress(bool show) { showProgress_ = show; }
  std::unique_ptr<Progress> progress(const QString& text, int total) override;
  void beep() override {}
  void shellOpen(const QString&) override {}
  bool startProgram(const QString&, const QStringList&) override { return false; }
  QDate today() override { return today_.isValid() ? today_ : QDate::currentDate(); }

 private:
  QTextStream& err_;
  PdfOutput output_;
  QString printerModel_;
  QDate today_;
  bool showProgress_ = false;
};
