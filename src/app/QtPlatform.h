// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Platform services realised with Qt's dialogs, printer and desktop services.
#include "core/Platform.h"
#include "printing/PrintDevice.h"

class QWidget;

class QtPlatform : public Platform {
 public:
  MsgResult messageBox(const QString& text, int flags, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override;
  QString openFileDialog(const FileDialogRequest& request) override;
  std::unique_ptr<PrintDevice> printDevice() override;
  QStringList printerNames() override;
  std::unique_ptr<PrintDevice> printerDevice(const QString& name) override;
  void printPreview(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate) override;
  void printPreviewWithCommand(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate,
                               const std::function<void()>& printCommand) override;
  std::unique_ptr<Progress> progress(const QString& text, int total) override;
  void beep() override;
  void shellOpen(const QString& target) override;
  bool startProgram(const QString& program, const QStringList& arguments) override;
  QDate today() override;
};

class QPrintPreviewDialog;
class QAction;

// The preview's own Print button calls onPrint instead of printing the preview's pages
// (which carry the on-screen outlines and ignore the copies). Returns that button's action,
// or nullptr when the dialog has none.
QAction* routePreviewPrinting(QPrintPreviewDialog& dialog, const std::function<void()>& onPrint);

class QFileDialog;
class QMessageBox;

// The message box messageBox() shows: title, text, icon, buttons, the default button, and
// wide enough for its whole title. Room, in pixels, for the frame's icon and buttons beside it.
inline constexpr int kTitleBarExtraPx = 160;
std::unique_ptr<QMessageBox> buildMessageBox(const QString& text, int flags, const QString& title, QWidget* parent);

// The print preview's size on a screen with this much room: a page tall, but never more than
// nine tenths of the room, so its buttons stay on screen.
QSize previewSize(const QSize& available);

// "Data Files (*.DAT)|*.DAT" -> "Data Files (*.DAT)", Qt's form of the classic filter.
QString qtFileFilter(const QString& classicFilter);
// The file dialog for a request: Qt's own, in detail view, matching names whatever their case.
std::unique_ptr<QFileDialog> buildFileDialog(const FileDialogRequest& request, QWidget* parent);

#include "printing/PainterSurface.h"

// A device that draws into a preview (or any QPrinter) whose dialog answers one copy.
class PreviewDevice : public PrintDevice {
 public:
  explicit PreviewDevice(QPrinter& printer);
  PrintSurface& surface() override;
  PrintDialogResult showDialog(const PrintDialogRequest&) override;
  PainterSurface surface_;
};
