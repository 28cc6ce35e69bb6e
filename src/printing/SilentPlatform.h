// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A platform nobody answers, for jobs run without a user (benchmarks, fuzzing, the pictures
// of the manual): messages answer OK, prompts and file dialogs answer as Cancel does, there
// is no printer, and progress never stops a job. Subclasses answer what they need to.
#include "core/Platform.h"
#include "printing/PrintDevice.h"

class SilentPlatform : public Platform {
 public:
  explicit SilentPlatform(QDate today = QDate(2026, 1, 1)) : today_(today) {}
  MsgResult messageBox(const QString&, int, const QString&) override { return MsgResult::OK; }
  QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
  QString openFileDialog(const FileDialogRequest&) override { return {}; }
  std::unique_ptr<PrintDevice> printDevice() override { return nullptr; }
  std::unique_ptr<PrintDevice> printerDevice(const QString&) override { return nullptr; }
  void printPreview(const std::function<void(PrintDevice&)>&, const PageDecorator&) override {}
  std::unique_ptr<Progress> progress(const QString&, int) override {
    struct Endless : Progress {
      bool step(int) override { return true; }
    };
    return std::make_unique<Endless>();
  }
  void beep() override {}
  void shellOpen(const QString&) override {}
  bool startProgram(const QString&, const QStringList&) override { return false; }
  QDate today() override { return today_; }

 private:
  QDate today_;
};
