// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted, recording Platform: tests queue the answers a user would give and read back
// every message, prompt and dialog in the order it appeared. Nothing ever blocks.
#include "core/Platform.h"
#include "printing/PrintDevice.h"
#include "printing/RecordingSurface.h"

#include <deque>
#include <optional>

struct ShownMessage {
  QString text;
  int flags = 0;
  QString title;
  int icon() const { return mb::iconOf(flags); }
  int buttons() const { return mb::buttonsOf(flags); }
};

struct ShownInput {
  QString prompt, title, defaultAnswer;
};

class FakePlatform : public Platform {
 public:
  // Scripted answers, used in order. When a queue runs dry: message boxes answer their
  // first button (Retry/Cancel answers Cancel), prompts answer "" (as Cancel does), file
  // dialogs answer "" (cancelled) and print dialogs answer one copy.
  void answerMessage(MsgResult r) { messageAnswers.push_back(r); }
  void answerInput(const QString& s) { inputAnswers.push_back(s); }
  void answerFile(const QString& path) { fileAnswers.push_back(path); }
  void answerPrint(int copies, bool selection = false) { printAnswers.push_back(PrintDialogResult{copies, selection}); }
  void cancelPrint() { printAnswers.push_back(std::nullopt); }
  // From now on print jobs write this PDF file instead of recording.
  void printToPdf(const QString& path) { pdfPath = path; }

  MsgResult messageBox(const QString& text, int flags, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override;
  QString openFileDialog(const FileDialogRequest& request) override;
  std::unique_ptr<PrintDevice> printDevice() override;
  // The queues in `printers`; a queue's device prints into `surface` without a dialog
  // (event "printer:<name>").
  QStringList printerNames() override { return printers; }
  std::unique_ptr<PrintDevice> printerDevice(const QString& name) override;
  QStringList printers;
  // Records the preview's pages in previewSurface.
  void printPreview(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate) override;
  // Also keeps printCommand in previewPrintCommand: a test presses the preview's Print with it.
  void printPreviewWithCommand(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate,
                               const std::function<void()>& printCommand) override;
  std::function<void()> previewPrintCommand;
  // Records each progress shown (text, total, last step); cancelAtStep makes step() answer
  // false from that step on, as the dialog's Cancel does.
  std::unique_ptr<Progress> progress(const QString& text, int total) override;
  void beep() override;
  void shellOpen(const QString& target) override;
  bool startProgram(const QString& program, const QStringList& arguments) override;
  QDate today() override { return todayDate; }

  // Called as each message box, prompt or print dialog appears, with its event name below, so
  // a test can look at the window behind the question.
  std::function<void(const QString& event)> onModal;

  // What happened, in order: "beep", "message:<title>", "input:<title>", "file:<title>",
  // "print-dialog", "shell:<target>", "start:<program>".
  QStringList events;
  std::vector<ShownMessage> messages;
  std::vector<ShownInput> inputs;
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<PrintDialogRequest> printDialogs;
  QStringList shellOpened;
  int beeps = 0;
  struct ShownProgress {
    QString text;
    int total = 0;
    int lastStep = -1;
  };
  std::vector<ShownProgress> progresses;
  int cancelAtStep = -1;
  QDate todayDate = QDate(2026, 3, 1);
  RecordingSurface surface{"Recording printer"};  // every job's output lands here
  QString pdfPath;
  RecordingSurface previewSurface{"Preview"};
  int previews = 0;

  std::deque<MsgResult> messageAnswers;
  std::deque<QString> inputAnswers;
  std::deque<QString> fileAnswers;
  std::deque<std::optional<PrintDialogResult>> printAnswers;

  // The titles of the messages shown, in order.
  QStringList messageTitles() const;
};
