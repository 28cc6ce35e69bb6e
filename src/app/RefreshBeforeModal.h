// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Platform that brings a window up to date before every modal question, so the user sees
// the state its handler has reached (Portrait selected before the position prompt, the
// barcode shown under the print dialog, the ordinary Print button back under "Done!") while
// the question waits for an answer. Everything else is passed through unchanged.
#include "core/Platform.h"
#include "printing/PrintDevice.h"

class RefreshBeforeModal : public Platform {
 public:
  RefreshBeforeModal(Platform& inner, std::function<void()> refresh)
      : inner_(inner), refresh_(std::move(refresh)) {}

  MsgResult messageBox(const QString& text, int flags, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override;
  QString openFileDialog(const FileDialogRequest& request) override;
  // The device's print dialog refreshes the window first too.
  std::unique_ptr<PrintDevice> printDevice() override;
  QStringList printerNames() override { return inner_.printerNames(); }
  std::unique_ptr<PrintDevice> printerDevice(const QString& name) override { return inner_.printerDevice(name); }
  void printPreview(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate) override;
  void printPreviewWithCommand(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate,
                               const std::function<void()>& printCommand) override {
    refresh_();
    inner_.printPreviewWithCommand(paint, decorate, printCommand);
  }
  std::unique_ptr<Progress> progress(const QString& text, int total) override {
    refresh_();
    return inner_.progress(text, total);
  }
  void beep() override { inner_.beep(); }
  void shellOpen(const QString& target) override { inner_.shellOpen(target); }
  bool startProgram(const QString& program, const QStringList& arguments) override {
    return inner_.startProgram(program, arguments);
  }
  QDate today() override { return inner_.today(); }

 private:
  Platform& inner_;
  std::function<void()> refresh_;
};
