// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtPlatform.h"
#include "app/ShownText.h"

#include "app/WindowPlacement.h"

#include "core/AppError.h"
#include "core/ProgramFolder.h"
#include "printing/PdfNames.h"
#include "printing/PrinterSurface.h"
#include "printing/QueuePrintDevice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QClipboard>
#include <QMainWindow>
#include <QStatusBar>
#include <QPushButton>
#include <QScreen>
#include <QProgressDialog>
#include <QUrl>

namespace {

QWidget* activeWindow() { return QApplication::activeWindow(); }

// The system printer, chosen in Qt's print dialog. Printing to a PDF file is allowed: it is
// how Linux users keep a print, and the only way when no printer is installed.
class QtPrintDevice : public PrintDevice {
 public:
  QtPrintDevice() : printer_(QPrinter::HighResolution), surface_(printer_, PainterSurface::Output::JobPerDocument) {}
  PrintSurface& surface() override { return surface_; }
  PrintDialogResult showDialog(const PrintDialogRequest& request) override {
    // A new name for every job (labels-2026-12-07.pdf, then -2, ...), kept with the user's
    // other Zentrova files. A system printer is not turned into a file: there the name is
    // the job's title.
    const QString offered = nextPdfName(programFolder(), request.documentName, QDate::currentDate());
    if (printer_.outputFormat() == QPrinter::PdfFormat || printer_.printerName().isEmpty())
      printer_.setOutputFileName(offered);
    printer_.setDocName(QFileInfo(offered).completeBaseName());
    QPrintDialog dialog(&printer_, activeWindow());
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    if (!(request.flags & 4)) options |= QAbstractPrintDialog::PrintSelection;
    if (request.maxPage > 0) {
      options |= QAbstractPrintDialog::PrintPageRange;
      dialog.setMinMax(request.minPage, request.maxPage);
      if (request.fromPage > 0) printer_.setFromTo(request.fromPage, request.toPage);
    }
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted) throw AppError{Err::Cancelled};
    PrintDialogResult result;
    result.copies = std::max(1, printer_.copyCount());
    result.selection = dialog.printRange() == QAbstractPrintDialog::Selection;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
      result.fromPage = printer_.fromPage();
      result.toPage = printer_.toPage();
    }
    printer_.setCopyCount(1);  // each copy is printed as a document of its own
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
      // The file appears, whole, when the job ends; a failed job leaves the old one.
      surface_.setOutput(PainterSurface::Output::SingleFile);
      surface_.writeFile(printer_.outputFileName());
      surface_.throwIfUnwritable();
    } else {
      // Some printer models take envelopes differently; the queue's name seldom says which.
      surface_.setPrinterModel(QPrinterInfo::printerInfo(printer_.printerName()).makeAndModel());
    }
    return result;
  }

 private:
  QPrinter printer_;
  PrinterSurface surface_;
};

}  // namespace

PreviewDevice::PreviewDevice(QPrinter& printer) : surface_(printer, PainterSurface::Output::SingleFile) {}
PrintSurface& PreviewDevice::surface() { return surface_; }
PrintDialogResult PreviewDevice::showDialog(const PrintDialogRequest&) { return {}; }

namespace {

struct BoxButton {
  QMessageBox::StandardButton qt;
  MsgResult result;
  const char* caption = nullptr;  // with its Alt key; nullptr: Qt's own
};

std::vector<BoxButton> boxButtons(int flags) {
  using Q = QMessageBox;
  switch (mb::buttonsOf(flags)) {
    case mb::OKCancel: return {{Q::Ok, MsgResult::OK}, {Q::Cancel, MsgResult::Cancel}};
    case mb::AbortRetryIgnore:
      return {{Q::Abort, MsgResult::Abort}, {Q::Retry, MsgResult::Retry}, {Q::Ignore, MsgResult::Ignore}};
    case mb::YesNoCancel: return {{Q::Yes, MsgResult::Yes}, {Q::No, MsgResult::No}, {Q::Cancel, MsgResult::Cancel}};
    case mb::YesNo: return {{Q::Yes, MsgResult::Yes}, {Q::No, MsgResult::No}};
    case mb::RetryCancel: return {{Q::Retry, MsgResult::Retry}, {Q::Cancel, MsgResult::Cancel}};
    case mb::SaveDiscardCancel:
      return {{Q::Save, MsgResult::Save, QT_TRANSLATE_NOOP("Messages", "&Save")},
              {Q::Discard, MsgResult::Discard, QT_TRANSLATE_NOOP("Messages", "&Discard")},
              {Q::Cancel, MsgResult::Cancel, QT_TRANSLATE_NOOP("Messages", "&Cancel")}};
    default: return {{Q::Ok, MsgResult::OK}};
  }
}

QMessageBox::Icon boxIcon(int flags) {
  switch (mb::iconOf(flags)) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

std::unique_ptr<QMessageBox> buildMessageBox(const QString& text, int flags, const QString& title, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(shownText(title));
  box->setText(shownText(text));
  box->setIcon(boxIcon(flags));
  const std::vector<BoxButton> buttons = boxButtons(flags);
  QMessageBox::StandardButtons set;
  for (const auto& b : buttons) set |= b.qt;
  box->setStandardButtons(set);
  for (const auto& b : buttons)
    if (b.caption) box->button(b.qt)->setText(shownText(QString::fromLatin1(b.caption)));
  const size_t preferred = static_cast<size_t>(mb::defaultButtonOf(flags)) - 1;
  box->setDefaultButton(buttons[std::min(preferred, buttons.size() - 1)].qt);
  // A short text would make a box too narrow for its title, which the frame then cuts: keep
  // room for the title and the frame's own buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(shownText(title));
    grid->addItem(new QSpacerItem(titleWidth + kTitleBarExtraPx, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box;
}

MsgResult QtPlatform::messageBox(const QString& text, int flags, const QString& title) {
  const auto box = buildMessageBox(text, flags, title, activeWindow());
  const std::vector<BoxButton> buttons = boxButtons(flags);
  const auto pressed = static_cast<QMessageBox::StandardButton>(box->exec());
  for (const auto& b : buttons)
    if (b.qt == pressed) return b.result;
  // Closing the box from its frame: Cancel where there is one, else the only button.
  for (const auto& b : buttons)
    if (b.result == MsgResult::Cancel) return MsgResult::Cancel;
  return buttons.back().result;
}

QString QtPlatform::inputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) {
  QInputDialog dialog(activeWindow());
  dialog.setWindowTitle(shownText(title));
  dialog.setLabelText(shownText(prompt));
  dialog.setTextValue(defaultAnswer);
  // The prompts are whole paragraphs; wrapped, they make a dialog of ordinary width.
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setWordWrap(true);
  dialog.resize(460, dialog.sizeHint().height());
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QSize previewSize(const QSize& available) {
  return {std::min(900, available.width() * 9 / 10), std::min(1000, available.height() * 9 / 10)};
}

// The kinds of file the lower layers' filters name, for the translator.
[[maybe_unused]] constexpr const char* kFilterNames[] = {
    QT_TRANSLATE_NOOP("Messages", "Contact Files"), QT_TRANSLATE_NOOP("Messages", "Data Files"),
    QT_TRANSLATE_NOOP("Messages", "vCard Files"),   QT_TRANSLATE_NOOP("Messages", "CSV Files"),
    QT_TRANSLATE_NOOP("Messages", "Text Files"),    QT_TRANSLATE_NOOP("Messages", "All Files")};

QString qtFileFilter(const QString& classicFilter) {
  const QStringList parts = classicFilter.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i];
    // Its patterns in parentheses go; "Contacts file (.DAT)" keeps its own.
    const int paren = label.lastIndexOf('(');
    if (paren >= 0 && label.indexOf('*', paren) >= 0) label = label.left(paren).trimmed();
    out << shownText(label) + " (" + parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ') + ")";
  }
  return out.join(";;");
}

std::unique_ptr<QFileDialog> buildFileDialog(const FileDialogRequest& request, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, shownText(request.title), request.initialFolder, qtFileFilter(request.filter));
  // Qt's own dialog on every desktop, so that the two settings below hold everywhere.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // "*.DAT" also lists a.dat and a.Dat, as the files' first home never told them apart.
  dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
  dialog->setViewMode(QFileDialog::Detail);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::AnyFile);  // a new name is accepted as typed
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.acceptLabel.isEmpty()) dialog->setLabelText(QFileDialog::Accept, shownText(request.acceptLabel));
  if (request.suffixFromFilter) {
    // The filter's own name says the kind; a name typed bare takes its extension.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    // The signal passes the name as shown, without its patterns; selectedNameFilter() has them.
    const auto takeSuffix = [d = dialog.get()] {
      const QString patterns = d->selectedNameFilter().section('(', -1).section(')', 0, 0);
      d->setDefaultSuffix(patterns.section(' ', 0, 0).section('.', 1));
    };
    takeSuffix();
    QObject::connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(), takeSuffix);
  }
  // Room for the name, size and date columns side by side.
  dialog->resize(std::max(dialog->sizeHint().width(), 820), std::max(dialog->sizeHint().height(), 500));
  return dialog;
}

QString QtPlatform::openFileDialog(const FileDialogRequest& request) {
  const auto dialog = buildFileDialog(request, activeWindow());
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  return dialog->selectedFiles().front();
}

std::unique_ptr<PrintDevice> QtPlatform::printDevice() { return std::make_unique<QtPrintDevice>(); }

QStringList QtPlatform::printerNames() { return printQueueNames(); }

std::unique_ptr<PrintDevice> QtPlatform::printerDevice(const QString& name) {
  return std::make_unique<QueuePrintDevice>(name);
}

QAction* routePreviewPrinting(QPrintPreviewDialog& dialog, const std::function<void()>& onPrint) {
  const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction* action : dialog.findChildren<QAction*>()) {
    if (action->text() != print) continue;
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(action, &QAction::triggered, &dialog, [onPrint] { onPrint(); });
    return action;
  }
  return nullptr;
}

void QtPlatform::printPreview(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate) {
  printPreviewWithCommand(paint, decorate, {});
}

void QtPlatform::printPreviewWithCommand(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate,
                                         const std::function<void()>& printCommand) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer, activeWindow());
  dialog.setWindowTitle(shownText(QT_TRANSLATE_NOOP("Messages", "Print Preview")));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
    PreviewDevice device(*target);
    device.surface_.setPageDecorator(decorate);
    paint(device);
    device.surface_.finish();
  });
  // Printing from the preview prints what Print prints: the command's Print, or the job
  // again through the print dialog (printer, file, copies), without the outlines drawn for
  // the screen.
  bool printAsPrint = false;
  routePreviewPrinting(dialog, [&] {
    printAsPrint = true;
    dialog.accept();
  });
  dialog.resize(previewSize(dialog.screen() ? dialog.screen()->availableGeometry().size() : QSize(1280, 1024)));
  if (QWidget* parent = dialog.parentWidget()) placeOverParent(dialog, *parent->window());
  dialog.exec();
  if (!printAsPrint) return;
  if (printCommand) return printCommand();
  const auto device = printDevice();
  paint(*device);
}

namespace {

// Shown after half a second, so quick jobs never flash a dialog.
class DialogProgress : public Progress {
 public:
  DialogProgress(const QString& text, int total) : dialog_(shownText(text), shownText(QT_TRANSLATE_NOOP("Messages", "Cancel")), 0, std::max(1, total), activeWindow()) {
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(500);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
  }
  bool step(int done) override {
    dialog_.setValue(std::min(done, dialog_.maximum()));
    return !dialog_.wasCanceled();
  }

 private:
  QProgressDialog dialog_;
};

}  // namespace

std::unique_ptr<Progress> QtPlatform::progress(const QString& text, int total) {
  return std::make_unique<DialogProgress>(text, total);
}

void QtPlatform::beep() { QApplication::beep(); }

namespace {

// Nothing opened the target: the user learns so in the status line and can paste it into
// whatever program they choose.
void reportNoOpener(const QString& target) {
  QGuiApplication::clipboard()->setText(target);
  const bool web = target.contains("://");
  const QString text =
      web ? QCoreApplication::translate("Messages", "No web browser opened %1; the address is on the clipboard.").arg(target)
          : QCoreApplication::translate("Messages", "No program opened %1; its path is on the clipboard: %2")
                .arg(QFileInfo(target).fileName(), target);
  auto* window = qobject_cast<QMainWindow*>(QApplication::activeWindow());
  if (!window || !window->isVisible())
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible()) window = m;
  if (window) window->statusBar()->showMessage(text, 30000);
}

// Whether the desktop names a program for the target: the default application of its type
// (or of its web scheme), or a graphical browser for a web address. The desktop's opener
// would otherwise fall back to a text-mode program that no one sees.
bool desktopHasOpener(const QString& target, bool web) {
  if (web && (!qEnvironmentVariableIsEmpty("BROWSER") || !QStandardPaths::findExecutable("x-www-browser").isEmpty()))
    return true;
  const QString type = web ? "x-scheme-handler/" + QUrl(target).scheme() : QMimeDatabase().mimeTypeForFile(target).name();
  QProcess query;
  query.start("xdg-mime", {"query", "default", type});
  // No way to ask: leave it to Qt's own opening.
  if (!query.waitForFinished(3000)) return true;
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

void QtPlatform::shellOpen(const QString& target) {
  const bool web = target.contains("://");
  if (!desktopHasOpener(target, web) || !QDesktopServices::openUrl(web ? QUrl(target) : QUrl::fromLocalFile(target)))
    reportNoOpener(target);
}

bool QtPlatform::startProgram(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

QDate QtPlatform::today() { return QDate::currentDate(); }
