// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmLMaker.h"

#include "app/AccessibleWindows.h"
#include "app/ContactWindows.h"
#include "app/ExchangeWindows.h"
#include "app/HelpWindows.h"
#include "app/LabelPreview.h"
#include "app/ListWindows.h"
#include "app/OptionFocus.h"
#include "app/WindowPlacement.h"
#include "app/frmBirthdays.h"
#include "capture/AddressParser.h"
#include "contacts/BirthdayCheck.h"
#include "windows/ContactWindow.h"
#include "contacts/DataFileCommands.h"
#include "exchange/AddressBooks.h"
#include "contacts/HomeCountry.h"
#include "core/ErrorBox.h"
#include "core/Platform.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "labelmaker/EnvelopeActions.h"
#include "printing/EnvelopeSizes.h"
#include "labelmaker/LabelCapacity.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/ReturnAddressActions.h"
#include "labelmaker/ReturnAddressJob.h"
#include "labelmaker/TypedLabelJob.h"
#include "printing/Barcode.h"
#include "printing/RecordingSurface.h"
#include "printing/SheetCatalogue.h"
#include "printing/SheetOutlines.h"
#include "printing/ShortenedLabels.h"
#include "ui_frmLMaker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QThread>

namespace {

// A list this long is easier searched than scrolled.
constexpr size_t kShortSheetList = 20;

}  // namespace

frmLMaker::frmLMaker(Platform& platform, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::frmLMaker), platform_(platform), modal_(platform, [this] { render(); }) {
  ui->setupUi(this);
  // Only this window's unload ends the program. While it is hidden behind a contact window,
  // Qt would otherwise quit as soon as a message box without an owner closes.
  QApplication::setQuitOnLastWindowClosed(false);
  setBannerFont(ui->lblLMHeader);
  for (const auto& size : kEnvelopeSizes) ui->cboLMEnvelope->addItem(QString::fromLatin1(size.text));
  state_.sheet = savedLabelSheet().name;
  fillSheetList();
  ui->cboLMEnvelope->setCurrentIndex(-1);
  // Every size by its whole name, in the box and in its list.
  ui->cboLMEnvelope->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The barcode (beside the title), the line hint, the size list and the sheet filter keep their room while
  // hidden, so the other controls stay where the user last saw them whatever the medium.
  for (QWidget* w : std::initializer_list<QWidget*>{ui->lblBarcode, ui->lblLMLineHint, ui->cboLMEnvelope,
                                                    ui->txtLMSheetFilter}) {
    QSizePolicy keepRoom = w->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    w->setSizePolicy(keepRoom);
  }
  // Barcode mode changes what Print does, so it says so for as long as it lasts.
  auto* barcodeMode = new QLabel("Barcode labels: Line #2 prints as a barcode", this);
  barcodeMode->setObjectName("lblBarcodeMode");
  QFont bold = barcodeMode->font();
  bold.setBold(true);
  barcodeMode->setFont(bold);
  statusBar()->addWidget(barcodeMode);
  barcodeMode->hide();
  // Why Add, Save and Delete are off while a read-only address book is open.
  auto* readOnly = new QLabel(this);
  readOnly->setObjectName("lblReadOnly");
  statusBar()->addWidget(readOnly);
  readOnly->hide();
  // The status line keeps the room of one line, so a message (a look-up that found nothing to
  // open it) shows even when no mode is on.
  statusBar()->setMinimumHeight(barcodeMode->sizeHint().height() + 4);

  connect(&session_, &ContactSession::changed, this, &frmLMaker::renderContactState);
  renderContactState();

  for (QLineEdit* line : {ui->txtLMLine1, ui->txtLMLine2, ui->txtLMline3, ui->txtLMLine4})
    line->installEventFilter(this);
  for (QLineEdit* line : {ui->txtLMLine1, ui->txtLMLine2, ui->txtLMline3, ui->txtLMLine4, ui->txtLMLine5})
    connect(line, &QLineEdit::textChanged, this, [this] { renderLineHint(); });
  connectHandlers();
  tabLandsOnChosenOption(this);
  // A maximized window keeps its controls together at the top and gives the extra room to a
  // preview of the typed lines on a label, not to stretched option boxes.
  for (QGroupBox* box : {ui->frLMMediaType, ui->frPortLand, ui->frLMJust}) {
    QSizePolicy keepHeight = box->sizePolicy();
    keepHeight.setVerticalPolicy(QSizePolicy::Maximum);
    box->setSizePolicy(keepHeight);
  }
  preview_ = new LabelPreview(this);
  ui->mainLayout->addWidget(preview_, 1);

  makeEveryWindowAccessible(this);
  show();
  labelmaker::Form_Load(state_);
  // The label-template files are read beside the window's start, never delaying it; the list
  // takes their products once they are in.
  templateReader_ = QThread::create([] { labelSheets(); });
  connect(templateReader_, &QThread::finished, this, [this] {
    templatesRead_ = true;
    fillSheetList();
  });
  connect(templateReader_, &QThread::finished, templateReader_, &QObject::deleteLater);
  templateReader_->start();
  render();
  // Size the window for its start-up content and keep that size: otherwise the window would
  // shrink the first time it is shown again after another window hid it.
  adjustSize();
  resize(size());
  // Where the user left it last time; the frame's place, not the contents', so a window
  // manager's frame does not shift it.
  restoreMainWindowGeometry(Settings(), *this);
}

frmLMaker::~frmLMaker() {
  if (templateReader_) templateReader_->wait();
  delete ui;
}

void frmLMaker::connectHandlers() {
  connect(ui->cmdLMStart, &QPushButton::clicked, this, &frmLMaker::cmdLMStart_Click);
  connect(ui->mnuFilePrint, &QAction::triggered, this, &frmLMaker::mnuFilePrint_Click);
  connect(ui->mnuFilePrintPreview, &QAction::triggered, this, &frmLMaker::mnuFilePrintPreview_Click);
  connect(ui->cmdLMClear, &QPushButton::clicked, this, &frmLMaker::cmdLMClear_Click);
  connect(ui->cmdBarcode, &QPushButton::clicked, this, &frmLMaker::cmdBarcode_Click);
  connect(ui->mnuBarcode, &QAction::triggered, this, &frmLMaker::cmdBarcode_Click);
  connect(ui->cmdRetAddress, &QPushButton::clicked, this, &frmLMaker::cmdRetAddress_Click);
  connect(ui->mnuRetAddress, &QAction::triggered, this, &frmLMaker::cmdRetAddress_Click);
  connect(ui->optLMLabel, &QRadioButton::clicked, this, &frmLMaker::optLMLabel_Click);
  connect(ui->optLMEnvelope, &QRadioButton::clicked, this, &frmLMaker::optLMEnvelope_Click);
  connect(ui->optPortrait, &QRadioButton::clicked, this, &frmLMaker::optPortrait_Click);
  connect(ui->optLandscape, &QRadioButton::clicked, this, &frmLMaker::optLandscape_Click);
  connect(ui->optLMLeftjust, &QRadioButton::clicked, this, &frmLMaker::optLMLeftjust_Click);
  connect(ui->optLMCenter, &QRadioButton::clicked, this, &frmLMaker::optLMCenter_Click);
  connect(ui->cboLMEnvelope, &QComboBox::activated, this, &frmLMaker::cboLMEnvelope_Click);
  connect(ui->cboLMSheet, &QComboBox::activated, this, &frmLMaker::cboLMSheet_Click);
  connect(ui->txtLMSheetFilter, &QLineEdit::textChanged, this, &frmLMaker::txtLMSheetFilter_Change);
  connect(ui->mnuFileNew, &QAction::triggered, this, &frmLMaker::mnuFileNew_Click);
  connect(ui->mnuFileOpen, &QAction::triggered, this, &frmLMaker::mnuFileOpen_Click);
  connect(ui->mnuFileClose, &QAction::triggered, this, &frmLMaker::mnuFileClose_Click);
  connect(ui->mnuFileExit, &QAction::triggered, this, &frmLMaker::mnuFileExit_Click);
  connect(ui->cmdLMExit, &QPushButton::clicked, this, &frmLMaker::mnuFileExit_Click);
  connect(ui->mnuFileBdayOn, &QAction::triggered, this, &frmLMaker::mnuFileBdayOn_Click);
  connect(ui->mnuFileBdayOff, &QAction::triggered, this, &frmLMaker::mnuFileBdayOff_Click);
  connect(ui->cmdAddContact, &QPushButton::clicked, this, &frmLMaker::cmdAddContact_Click);
  connect(ui->mnuAdd, &QAction::triggered, this, &frmLMaker::cmdAddContact_Click);
  connect(ui->cmdFindContact, &QPushButton::clicked, this, &frmLMaker::cmdFindContact_Click);
  for (QAction* a : {ui->mnuEdit, ui->mnuFind, ui->mnuDelete, ui->mnuViewOne})
    connect(a, &QAction::triggered, this, &frmLMaker::cmdFindContact_Click);
  connectLookUps(platform_, ui->cmdPeopleFind, ui->cmdZipFinder);
  connect(ui->mnuStates, &QAction::triggered, this, [this] { openStateSheet(platform_); });
  connect(ui->mnuSettings, &QAction::triggered, this, [this] { openSettings(platform_, this); });
  connectHelpMenu(platform_, this, ui->mnuManual, ui->mnuAbout);
  connectEditMenu(this, ui->mnuLMEdit, ui->mnuLMEditCut, ui->mnuLMEditCopy, ui->mnuLMEditPaste);
  for (QAction* a : {ui->mnuViewAll, ui->mnuSrchContacts})
    connect(a, &QAction::triggered, this, &frmLMaker::mnuViewAll_Click);
  connect(ui->mnuImport, &QAction::triggered, this, &frmLMaker::mnuImport_Click);
  connect(ui->mnuExport, &QAction::triggered, this, &frmLMaker::mnuExport_Click);
}

void frmLMaker::hideMainWindow() {
  if (isVisible()) placeWhenHidden_ = placeOf(*this);
  hide();
}

void frmLMaker::showAgain() {
  // Where the user left it: a window shown again is otherwise placed anew by the system. The
  // frame is put back, not the contents, which a window manager would offset by its frame.
  putBack(*this, placeWhenHidden_);
  show();
}

void frmLMaker::returnToMainWindow() {
  gather();
  showAgain();
  activateWindow();
  state_.focusLine = 1;
  render();
}

void frmLMaker::takeLabelLines(const std::array<QString, 5>& lines) {
  gather();
  labelmaker::takeLabelLines(state_, lines);
  showAgain();
  activateWindow();
  render();
}

void frmLMaker::showEvent(QShowEvent* event) {
  renderContactState();
  QMainWindow::showEvent(event);
}

bool frmLMaker::eventFilter(QObject* watched, QEvent* event) {
  // Enter in lines 1 to 4 moves on to the next line, as Tab does, and types nothing.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

namespace {

// After a job that shortened labels: which ones, and what they lost.
void sayShortened(Platform& platform, const LabelWarnings& warnings) {
  if (!warnings.shortened.empty())
    platform.messageBox(shortenedLabelsMessage(warnings.shortened), mb::OK | mb::Information,
                        kShortenedLabelsTitle);
}

}  // namespace

void frmLMaker::cmdLMStart_Click() {
  runHandler([&] {
    auto device = modal_.printDevice();
    LabelWarnings warnings;
    if (labelmaker::cmdLMStart_Click(state_, modal_, *device, &warnings) == JobResult::Printed)
      sayShortened(modal_, warnings);
  });
}

void frmLMaker::mnuFilePrint_Click() {
  // While the return-address sheet waits for its lines, Print means that sheet.
  if (state_.cmdRetAddressVisible) return cmdRetAddress_Click();
  cmdLMStart_Click();
}

void frmLMaker::mnuFilePrintPreview_Click() {
  runHandler([&] {
    if (state_.cmdRetAddressVisible) return previewReturnAddress();
    // The checks run (with their messages) on a copy; the preview itself changes nothing.
    MainFormState probe = state_;
    struct CheckOnly : PrintDevice {
      PrintSurface& surface() override { return recorder; }
      PrintDialogResult showDialog(const PrintDialogRequest&) override { return {}; }
      RecordingSurface recorder;
    };
    CheckOnly check;
    LabelWarnings warnings;
    if (labelmaker::cmdLMStart_Click(probe, platform_, check, &warnings) != JobResult::Printed) {
      state_.lblBarcode = probe.lblBarcode;
      state_.lblBarcodeVisible = probe.lblBarcodeVisible;
      return;
    }
    const MainFormState start = state_;
    // Label outlines, in red the ones text runs past and the ones whose lines were shortened.
    std::vector<std::set<int>> red = overrunLabels(check.recorder, labelmaker::chosenSheet(start));
    for (std::set<int>& page : red)
      for (const ShortenedLabel& label : warnings.shortened) page.insert(label.position - 1);
    const Platform::PageDecorator outlines =
        start.optLMLabel ? sheetOutlineDecorator(labelmaker::chosenSheet(start), red) : Platform::PageDecorator{};
    platform_.printPreview(
        [&](PrintDevice& device) {
          MainFormState copy = start;
          labelmaker::cmdLMStart_Click(copy, platform_, device);
        },
        outlines);
  });
}

void frmLMaker::previewReturnAddress() {
  const LabelSheet& returnSheet = labelmaker::returnAddressSheet();
  const std::array<QString, 3> lines{state_.lines[0], state_.lines[1], state_.lines[2]};
  // The preview paints the sheet alone; its Print button prints as the waiting Print button does.
  platform_.printPreviewWithCommand(
      [&](PrintDevice& device) {
        device.surface().setOrientation(paper::Portrait);
        returnaddress::printSheet(device.surface(), lines, returnSheet);
      },
      sheetOutlineDecorator(returnSheet), [this] { cmdRetAddress_Click(); });
}

void frmLMaker::cmdLMClear_Click() { runHandler([&] { labelmaker::cmdLMClear_Click(state_); }); }

void frmLMaker::cmdBarcode_Click() { runHandler([&] { labelmaker::cmdBarcode_Click(state_); }); }

void frmLMaker::cmdRetAddress_Click() {
  runHandler([&] {
    LabelWarnings warnings;
    if (labelmaker::cmdRetAddress_Click(state_, modal_, labelmaker::returnAddressSheet(), &warnings).result ==
        JobResult::Printed)
      sayShortened(modal_, warnings);
  });
}

void frmLMaker::optLMLabel_Click() { runHandler([&] { labelmaker::selectLabelStock(state_, modal_); }); }

void frmLMaker::optLMEnvelope_Click() { runHandler([&] { labelmaker::selectEnvelope(state_); }); }

void frmLMaker::optPortrait_Click() { runHandler([&] { labelmaker::selectPortrait(state_); }); }

void frmLMaker::optLandscape_Click() { runHandler([&] { labelmaker::selectLandscape(state_); }); }

void frmLMaker::optLMLeftjust_Click() { runHandler([&] { labelmaker::selectLeftJustified(state_); }); }

void frmLMaker::optLMCenter_Click() { runHandler([&] { labelmaker::selectCentered(state_); }); }

void frmLMaker::cboLMEnvelope_Click(int index) { runHandler([&] { labelmaker::cboLMEnvelope_Click(state_, index); }); }

void frmLMaker::cboLMSheet_Click(int index) {
  const QString name = ui->cboLMSheet->itemData(index).toString();
  runHandler([&] { labelmaker::chooseSheet(state_, name); });
  saveLabelSheet(state_.sheet);
}

void frmLMaker::txtLMSheetFilter_Change(const QString&) { fillSheetList(); }

void frmLMaker::fillSheetList() {
  // Until the template files are read only the built-in records are listed.
  const std::vector<LabelSheet>& sheets = templatesRead_ ? labelSheets() : builtInSheets();
  const QString filter = ui->txtLMSheetFilter->text().trimmed();
  const QSignalBlocker block(ui->cboLMSheet);
  ui->cboLMSheet->clear();
  for (const LabelSheet& sheet : sheets) {
    const bool chosen = sheet.name == state_.sheet;
    if (!chosen && !filter.isEmpty() && !sheet.name.contains(filter, Qt::CaseInsensitive) &&
        !sheet.description.contains(filter, Qt::CaseInsensitive))
      continue;
    ui->cboLMSheet->addItem(QString("%1 (%2, %3)").arg(sheet.name, sheet.paperName()).arg(sheet.count()),
                            sheet.name);
    // Hovering a sheet in the open list names it in full.
    ui->cboLMSheet->setItemData(ui->cboLMSheet->count() - 1, sheetDetails(sheet), Qt::ToolTipRole);
    if (chosen) ui->cboLMSheet->setCurrentIndex(ui->cboLMSheet->count() - 1);
  }
  // The open list is as wide as its longest name, however narrow the box.
  QAbstractItemView* popup = ui->cboLMSheet->view();
  int longest = 0;
  for (int i = 0; i < ui->cboLMSheet->count(); ++i)
    longest = std::max(longest, popup->fontMetrics().horizontalAdvance(ui->cboLMSheet->itemText(i)));
  popup->setMinimumWidth(longest + popup->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                         4 * popup->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 16);
  ui->txtLMSheetFilter->setVisible(sheets.size() > kShortSheetList || !filter.isEmpty());
}

void frmLMaker::mnuFileNew_Click() {
  fileGuard_([&] { datafile::mnuFileNew_Click(session_, platform_, programFolder(), openAddressBook); });
}

void frmLMaker::mnuFileOpen_Click() {
  fileGuard_([&] {
    if (datafile::mnuFileOpen_Click(session_, platform_, programFolder(), openAddressBook))
      openComingBirthdays(session_.source(), platform_.today(), this);
  });
}

void frmLMaker::mnuFileClose_Click() { datafile::mnuFileClose_Click(session_); }

void frmLMaker::mnuFileExit_Click() {
  // The unload closes the file, once every other window has closed.
  close();
}

void frmLMaker::mnuFileBdayOn_Click() {
  guard_([&] { birthdays::mnuFileBdayOn_Click(session_, platform_); });
}

void frmLMaker::mnuFileBdayOff_Click() {
  guard_([&] { birthdays::mnuFileBdayOff_Click(session_, platform_); });
}

void frmLMaker::closeEvent(QCloseEvent* event) {
  // The other windows go first, while the file is still open: one with unsaved changes may
  // save them, or keep the program running when the user cancels.
  QList<QPointer<QWidget>> others;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
      others << w;
  for (auto it = others.rbegin(); it != others.rend(); ++it)
    if (*it && !(*it)->close()) {
      event->ignore();
      return;
    }
  session_.close();
  datafile::restoreUninstallerFile(programFolder());
  Settings settings;
  saveMainWindowPlacement(settings, frameGeometry(), isMinimized());
  saveMainWindowGeometry(settings, *this);
  event->accept();
  QCoreApplication::quit();
}

void frmLMaker::cmdAddContact_Click() {
  // The typed lines become the new contact's parts; line 1 without a blank opens nothing.
  gather();
  fileGuard_([&] {
    if (const auto parts = capture::addressForNewContact(state_.lines, postal::savedHomeCountry(), platform_))
      markShortenedFields(openAddContact({platform_, session_, *this, this}, parts->fields), parts->shortened);
  });
}

void frmLMaker::cmdFindContact_Click() {
  guard_([&] { openContactInformation({platform_, session_, *this, this}); });
}

void frmLMaker::mnuViewAll_Click() {
  guard_([&] { openContactList({platform_, session_, *this, this}); });
}

void frmLMaker::mnuImport_Click() {
  guard_([&] { openImportContacts({platform_, session_, *this, this}); });
}

void frmLMaker::mnuExport_Click() {
  guard_([&] { openExportContacts({platform_, session_, *this, this}); });
}
