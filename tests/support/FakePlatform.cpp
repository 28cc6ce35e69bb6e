// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatform.h"

#include "core/AppError.h"
#include "printing/PdfPrintDevice.h"

namespace {

// A print device whose surface is the one handed in and whose dialog is answered from the fake's
// printAnswers queue.
class FakeDevice : public PrintDevice {
 public:
  FakeDevice(FakePlatform& fake, PrintSurface& surface) : fake_(fake), surface_(surface) {}
  PrintSurface& surface() override { return surface_; }
  // onModal is called before the request is recorded, so the callback sees the dialogs shown
  // before this one.
  PrintDialogResult showDialog(const PrintDialogRequest& request) override {
    if (fake_.onModal) fake_.onModal("print-dialog");
    fake_.printDialogs.push_back(request);
    fake_.events << "print-dialog";
    // An empty queue answers a default-constructed result. Only a queued nullopt, pushed by
    // cancelPrint, reaches the Cancelled throw.
    std::optional<PrintDialogResult> answer = PrintDialogResult{};
    if (!fake_.printAnswers.empty()) {
      answer = fake_.printAnswers.front();
      fake_.printAnswers.pop_front();
    }
    if (!answer) throw AppError{Err::Cancelled};
    return *answer;
  }

 protected:
  // Held by reference: the fake and the surface must outlive the device.
  FakePlatform& fake_;
  PrintSurface& surface_;
};

}  // namespace

// A queued answer wins. Otherwise the answer is chosen from the button set in flags, for example
// YesNoCancel answers Yes and RetryCancel answers Cancel.
MsgResult FakePlatform::messageBox(const QString& text, int flags, const QString& title) {
  if (onModal) onModal("message:" + title);
  messages.push_back({text, flags, title});
  events << "message:" + title;
  if (!messageAnswers.empty()) {
    const MsgResult r = messageAnswers.front();
    messageAnswers.pop_front();
    return r;
  }
  switch (mb::buttonsOf(flags)) {
    case mb::OKCancel: return MsgResult::OK;
    case mb::AbortRetryIgnore: return MsgResult::Abort;
    case mb::YesNoCancel:
    case mb::YesNo: return MsgResult::Yes;
    case mb::RetryCancel: return MsgResult::Cancel;
    case mb::SaveDiscardCancel: return MsgResult::Save;
    default: return MsgResult::OK;
  }
}

// The prompt is recorded before answering. An empty queue answers an empty string.
QString FakePlatform::inputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) {
  if (onModal) onModal("input:" + title);
  inputs.push_back({prompt, title, defaultAnswer});
  events << "input:" + title;
  if (inputAnswers.empty()) return {};
  const QString a = inputAnswers.front();
  inputAnswers.pop_front();
  return a;
}

// Unlike the other dialogs, this one calls no onModal.
QString FakePlatform::openFileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  events << "file:" + request.title;
  if (fileAnswers.empty()) return {};
  const QString a = fileAnswers.front();
  fileAnswers.pop_front();
  return a;
}

std::unique_ptr<PrintDevice> FakePlatform::printDevice() {
  if (!pdfPath.isEmpty()) {
    // The dialog is still scripted; only the surface is a PDF file.
    struct Pdf : FakeDevice {
      Pdf(FakePlatform& f, const QString& path) : FakeDevice(f, f.surface), pdf_(path) {}
      PrintSurface& surface() override { return pdf_.surface(); }
      PdfPrintDevice pdf_;
    };
    return std::make_unique<Pdf>(*this, pdfPath);
  }
  return std::make_unique<FakeDevice>(*this, surface);
}

// The name shows up only in the event. Every queue prints into the one shared surface, and its
// dialog returns a default result without recording anything.
std::unique_ptr<PrintDevice> FakePlatform::printerDevice(const QString& name) {
  events << "printer:" + name;
  struct Queue : PrintDevice {
    explicit Queue(RecordingSurface& s) : s_(s) {}
    PrintSurface& surface() override { return s_; }
    PrintDialogResult showDialog(const PrintDialogRequest&) override { return {}; }
    RecordingSurface& s_;
  };
  return std::make_unique<Queue>(surface);
}

// The paint call runs synchronously on a device built on the stack over previewSurface; the
// decorator is not used.
void FakePlatform::printPreview(const std::function<void(PrintDevice&)>& paint, const PageDecorator&) {
  ++previews;
  events << "preview";
  struct Device : PrintDevice {
    explicit Device(RecordingSurface& s) : s_(s) {}
    PrintSurface& surface() override { return s_; }
    PrintDialogResult showDialog(const PrintDialogRequest&) override { return {}; }
    RecordingSurface& s_;
  } device(previewSurface);
  paint(device);
}

void FakePlatform::printPreviewWithCommand(const std::function<void(PrintDevice&)>& paint,
                                           const PageDecorator& decorate, const std::function<void()>& printCommand) {
  // Kept so a test can run the preview's Print after this call returns.
  previewPrintCommand = printCommand;
  printPreview(paint, decorate);
}

std::unique_ptr<Progress> FakePlatform::progress(const QString& text, int total) {
  events << "progress:" + text;
  progresses.push_back({text, total, -1});
  struct Recorded : Progress {
    // The entry is kept by index, not by pointer, because later progress calls push onto the
    // vector and may move it.
    Recorded(FakePlatform& f, size_t i) : fake(f), index(i) {}
    bool step(int done) override {
      fake.progresses[index].lastStep = done;
      // Example: with cancelAtStep 3, step(2) answers true and step(3) answers false. At -1 every
      // step answers true.
      return fake.cancelAtStep < 0 || done < fake.cancelAtStep;
    }
    FakePlatform& fake;
    size_t index;
  };
  return std::make_unique<Recorded>(*this, progresses.size() - 1);
}

void FakePlatform::beep() {
  ++beeps;
  events << "beep";
}

void FakePlatform::shellOpen(const QString& target) {
  shellOpened << target;
  events << "shell:" + target;
}

// The arguments are ignored, and starting always reports success.
bool FakePlatform::startProgram(const QString& program, const QStringList&) {
  events << "start:" + program;
  return true;
}

QStringList FakePlatform::messageTitles() const {
  QStringList out;
  for (const auto& m : messages) out << m.title;
  return out;
}
