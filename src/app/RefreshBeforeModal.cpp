// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RefreshBeforeModal.h"

namespace {

// Wraps the inner platform's device so that the refresh runs only when its print dialog opens;
// drawing on the surface goes straight through to the inner device without any refresh.
class RefreshingDevice : public PrintDevice {
 public:
  RefreshingDevice(std::unique_ptr<PrintDevice> inner, const std::function<void()>& refresh)
      : inner_(std::move(inner)), refresh_(refresh) {}
  PrintSurface& surface() override { return inner_->surface(); }
  PrintDialogResult showDialog(const PrintDialogRequest& request) override {
    // Refresh before the inner dialog blocks, so the window beneath it already shows the state its
    // handler has reached.
    refresh_();
    return inner_->showDialog(request);
  }

 private:
  std::unique_ptr<PrintDevice> inner_;
  std::function<void()> refresh_;
};

}  // namespace

MsgResult RefreshBeforeModal::messageBox(const QString& text, int flags, const QString& title) {
  // The refresh must come before the inner call, because that call waits for the user's answer.
  refresh_();
  return inner_.messageBox(text, flags, title);
}

QString RefreshBeforeModal::inputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) {
  refresh_();
  return inner_.inputBox(prompt, title, defaultAnswer);
}

QString RefreshBeforeModal::openFileDialog(const FileDialogRequest& request) {
  refresh_();
  return inner_.openFileDialog(request);
}

std::unique_ptr<PrintDevice> RefreshBeforeModal::printDevice() {
  // No refresh here: only the device's dialog waits on the user, so the wrapper defers the refresh
  // to showDialog.
  return std::make_unique<RefreshingDevice>(inner_.printDevice(), refresh_);
}

void RefreshBeforeModal::printPreview(const std::function<void(PrintDevice&)>& paint,
                                      const PageDecorator& decorate) {
  refresh_();
  inner_.printPreview(paint, decorate);
}
