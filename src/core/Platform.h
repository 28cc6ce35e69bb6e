// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal or outside-world service the program uses goes through Platform, so the
// windows and jobs can be driven by a scripted fake in tests and by Qt in the program.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class PrintDevice;  // printing/PrintDevice.h: the printer a job prints to
class QPainter;

// Message box flags in the classic style: buttons in the low bits, icon added on top.
namespace mb {
inline constexpr int OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                     RetryCancel = 5;
// Save, Discard and Cancel, for closing a window whose changes are not saved.
inline constexpr int SaveDiscardCancel = 6;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
// The second button is the default (Enter presses it): No for a question that destroys data.
inline constexpr int DefaultButton2 = 256;
inline constexpr int buttonsOf(int flags) { return flags & 0x7; }
inline constexpr int iconOf(int flags) { return flags & 0x70; }
inline constexpr int defaultButtonOf(int flags) { return (flags & DefaultButton2) ? 2 : 1; }
}  // namespace mb

enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7, Save = 8, Discard = 9 };

struct FileDialogRequest {
  QString title;
  QString initialFolder;
  QString filter;       // "Description (*.EXT)|*.EXT"
  QString acceptLabel;  // the accepting button's caption, "" for the platform's own
  // A name typed without an extension takes the chosen filter's (a new file of either kind).
  bool suffixFromFilter = false;
};

// A long job's progress as the user sees it (a dialog with Cancel in the windows). step()
// answers false once the user has cancelled; the job then stops and cleans up.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual bool step(int done) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Returns the button pressed.
  virtual MsgResult messageBox(const QString& text, int flags, const QString& title) = 0;
  // An input prompt; Cancel answers an empty text.
  virtual QString inputBox(const QString& prompt, const QString& title,
                           const QString& defaultAnswer) = 0;
  // An open-file dialog that also accepts names not yet existing; "" when cancelled.
  virtual QString openFileDialog(const FileDialogRequest& request) = 0;
  // The printer the next job prints to (dialog and surface).
  virtual std::unique_ptr<PrintDevice> printDevice() = 0;
  // The system's print queues by name, and a device that prints to one of them without a
  // dialog (it answers one copy).
  virtual QStringList printerNames() { return {}; }
  virtual std::unique_ptr<PrintDevice> printerDevice(const QString& name) = 0;
  // Shows a print preview; paint prints the job into the device it is given (its dialog
  // answers one copy without showing). decorate draws on every page of the preview only
  // (page counts from 0 through the whole preview).
  using PageDecorator = std::function<void(QPainter&, double deviceUnitsPerPt, int orientation, int page)>;
  // The preview's own Print button prints what Print prints: the job again, through the
  // print dialog, without the preview's decoration.
  virtual void printPreview(const std::function<void(PrintDevice&)>& paint,
                            const PageDecorator& decorate) = 0;
  // The same, for a preview that paints a sheet without its print job: its Print button runs
  // printCommand, the command's own Print.
  virtual void printPreviewWithCommand(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate,
                                       const std::function<void()>& printCommand) {
    (void)printCommand;
    printPreview(paint, decorate);
  }
  // Progress of a job of `total` steps, shown while the returned object lives.
  virtual std::unique_ptr<Progress> progress(const QString& text, int total) = 0;
  virtual void beep() = 0;
  virtual void shellOpen(const QString& target) = 0;
  virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
  // Today's date, from one place so tests can set it.
  virtual QDate today() = 0;
};
