// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/frmViewAll.h"

#include "contacts/ContactSession.h"
#include "contacts/HomeCountry.h"
#include "core/MainWindowLink.h"
#include "core/Platform.h"
#include "list/ContactListModel.h"
#include "list/ContactListWidget.h"
#include "list/ContactsReport.h"
#include "list/ListEditing.h"
#include "contacts/ReturnAddress.h"
#include "list/ListEnvelopesJob.h"
#include "list/ListLabelsJob.h"
#include "list/ListMailing.h"
#include "printing/FontMetrics.h"
#include "printing/PrintDevice.h"
#include "ui_frmViewAll.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QApplication>
#include <QShortcut>
#include <QCoreApplication>

// The model is a child of the window, so Qt deletes it with the window; ui is created here and
// deleted by the destructor.
frmViewAll::frmViewAll(const WindowContext& context)
    : ContactWindow(context), ui(new Ui::frmViewAll), model_(new ContactListModel(this)) {
  ui->setupUi(this);
  // Retry ends the handler (rows already listed stay); Cancel gives up the window.
  guard_.onCancel = [this] { giveUp(); };
  setUpContactListWidget(ui->lstAllContacts);
  ui->lstAllContacts->setModel(model_);
  connectHandlers();
}

frmViewAll::~frmViewAll() {
  // The widgets going away move the focus; the Edit items must not hear of it now.
  disconnect(qApp, nullptr, this, nullptr);
  delete ui;
}

// Buttons are wired to clicked, which Qt emits for user clicks but not for setChecked; that is why
// showForSearch calls the option handlers itself. Each search option captures its own SearchType
// by value.
void frmViewAll::connectHandlers() {
  for (const SearchOption& option : kSearchOptions)
    connect(searchOption(option.type), &QRadioButton::clicked, this, [this, type = option.type] { optSearch_Click(type); });
  connect(ui->optFnameSort, &QRadioButton::clicked, this, &frmViewAll::optFnameSort_Click);
  connect(ui->optLnameSort, &QRadioButton::clicked, this, &frmViewAll::optLnameSort_Click);
  connect(ui->cmdACGetReport, &QPushButton::clicked, this, &frmViewAll::cmdACGetReport_Click);
  connect(ui->cmdNewSearch, &QPushButton::clicked, this, &frmViewAll::cmdNewSearch_Click);
  connect(ui->lstAllContacts, &QListView::doubleClicked, this, &frmViewAll::lstAllContacts_DblClick);
  // Enter on a row does what a double-click does, so the list needs no mouse.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
    connect(new QShortcut(key, ui->lstAllContacts, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, this,
            [this] {
              // With no current row, as in an empty list, the keys do nothing.
              if (ui->lstAllContacts->currentIndex().isValid()) lstAllContacts_DblClick(ui->lstAllContacts->currentIndex());
            });
  connect(ui->cmdViewAllClose, &QPushButton::clicked, this, &frmViewAll::cmdViewAllClose_Click);
  connect(ui->cmdPrintLabels, &QPushButton::clicked, this, &frmViewAll::cmdPrintLabels_Click);
  connect(ui->cmdPrintEnvelopes, &QPushButton::clicked, this, &frmViewAll::cmdPrintEnvelopes_Click);
  connect(ui->mnuPrint, &QAction::triggered, this, &frmViewAll::mnuPrint_Click);
  connect(ui->mnuPrintPreview, &QAction::triggered, this, &frmViewAll::mnuPrintPreview_Click);
  connect(ui->mnuEnvelopePreview, &QAction::triggered, this, &frmViewAll::mnuEnvelopePreview_Click);
  connect(ui->mnuVAEdit, &QMenu::aboutToShow, this, &frmViewAll::mnuVAEdit_Open);
  // A shortcut acts without the menu opening: the items must already be right.
  connect(qApp, &QApplication::focusChanged, this, &frmViewAll::mnuVAEdit_Open);
  // Selecting text in the header changes no focus, so this keeps Cut and Copy current as well.
  connect(ui->txtViewAllHeader, &QLineEdit::selectionChanged, this, &frmViewAll::mnuVAEdit_Open);
  connect(ui->mnuVAEditCut, &QAction::triggered, this, &frmViewAll::mnuVAEditCut_Click);
  connect(ui->mnuVAEditCopy, &QAction::triggered, this, &frmViewAll::mnuVAEditCopy_Click);
  connect(ui->mnuVAEditPaste, &QAction::triggered, this, &frmViewAll::mnuVAEditPaste_Click);
  connect(ui->mnuVAEditSelAll, &QAction::triggered, this, &frmViewAll::mnuVAEditSelAll_Click);
}

// kSearchOptions is indexed by SearchType and holds each option's object name; the button is
// looked up by that name among the window's children.
QRadioButton* frmViewAll::searchOption(SearchType type) {
  return findChild<QRadioButton*>(QString::fromLatin1(kSearchOptions[type].control));
}

// Resets the window to its unsearched state: an empty list, every print action disabled until a
// report has been listed, no total, and the criteria back to all contacts sorted by first name.
// The radio buttons themselves are not touched here; showForSearch checks them.
void frmViewAll::Form_Load() {
  show();
  activateWindow();
  model_->clear();
  ui->mnuPrint->setEnabled(false);
  ui->mnuPrintPreview->setEnabled(false);
  ui->cmdPrintLabels->setEnabled(false);
  ui->cmdPrintEnvelopes->setEnabled(false);
  ui->mnuEnvelopePreview->setEnabled(false);
  setCaption(QT_TRANSLATE_NOOP("Messages", "All Contacts"));
  ui->txtViewAllHeader->show();
  ui->lstAllContacts->show();
  ui->cmdACGetReport->setEnabled(true);
  ui->cmdNewSearch->hide();
  ui->lblTotContacts->clear();
  SearchFor_.clear();
  SearchType_ = SearchAll;
  SortOrder_ = FirstNameFirst;
  ui->cmdACGetReport->setFocus();
}

void frmViewAll::showForSearch() {
  main_.hideMainWindow();
  Form_Load();
  ui->frSearch->show();
  // Chosen as a click would choose them, so their handlers run.
  ui->optSearchAll->setChecked(true);
  // With All checked this sets SearchType_ to SearchAll and hides the search text label.
  optSearch_Click(SearchAll);
  ui->optFnameSort->setChecked(true);
  optFnameSort_Click();
}

// SearchType_ changes only while the button is checked. Every option but All asks for the search
// text each time it is clicked, even when already chosen: the answer goes to SearchFor_ and is
// shown in lblSearchDisplay. All asks nothing and leaves SearchFor_ as an earlier option set it.
void frmViewAll::optSearch_Click(SearchType type) {
  if (searchOption(type)->isChecked()) SearchType_ = type;
  if (type == SearchAll) {
    ui->lblSearchDisplay->hide();
    return;
  }
  SearchFor_ = platform_.inputBox(kSearchPrompt, QString::fromLatin1(kSearchOptions[type].promptTitle), {});
  ui->lblSearchDisplay->setText(SearchFor_);
  ui->lblSearchDisplay->show();
  ui->cmdACGetReport->setFocus();
}

void frmViewAll::optFnameSort_Click() {
  if (ui->optFnameSort->isChecked()) SortOrder_ = FirstNameFirst;
  ui->cmdACGetReport->setFocus();
}

void frmViewAll::optLnameSort_Click() {
  if (ui->optLnameSort->isChecked()) SortOrder_ = LastNameFirst;
  ui->cmdACGetReport->setFocus();
}

// Inside guard_, any exception thrown here ends in the error box; the rethrow below comes after
// the rows read so far are added to the model, so they remain listed.
void frmViewAll::cmdACGetReport_Click() {
  guard_([&] {
    // The criteria are fixed from here on, until New search shows them again.
    ui->frSearch->hide();
    ui->frSortOrder->hide();
    ui->cmdNewSearch->hide();
    model_->clear();
    // repaint paints at once rather than on a later event loop pass, so the emptied list shows
    // while a long load runs.
    ui->lstAllContacts->repaint();
    QFont heading(QString::fromLatin1(::fontMetrics("MS Sans Serif").family));
    heading.setPointSize(12);
    heading.setBold(true);
    ui->txtViewAllHeader->setFont(heading);
    ui->txtViewAllHeader->setText(kListHeading);
    ui->txtViewAllHeader->setCursorPosition(0);
    ui->txtViewAllHeader->show();
    alignHeadingWithList(ui->txtViewAllHeader, ui->lstAllContacts);
    LoadedList loaded = loadContactList(session_.source(), {SearchType_, SearchFor_, SortOrder_});
    // Counted before the entries are moved into the model; loaded.entries is not used after the
    // move.
    const auto found = qsizetype(loaded.entries.size());
    model_->add(std::move(loaded.entries));
    // When it throws, the print actions, the total and the search label below are left as they
    // were.
    if (loaded.failure) std::rethrow_exception(loaded.failure);
    ui->lblSearchDisplay->setVisible(SearchType_ != SearchAll);
    // The label now shows the search as built from the field word and the text, in place of the
    // bare text optSearch_Click set.
    if (SearchType_ != SearchAll) ui->lblSearchDisplay->setText(searchDisplay(loaded.fieldWord, SearchFor_));
    ui->cmdPrintLabels->setEnabled(true);
    ui->cmdPrintEnvelopes->setEnabled(true);
    ui->mnuEnvelopePreview->setEnabled(true);
    ui->lblTotContacts->setText(QCoreApplication::translate("Messages", "Contacts Found = %1").arg(found));
    ui->lblTotContacts->show();
    ui->mnuPrint->setEnabled(true);
    ui->mnuPrintPreview->setEnabled(true);
    ui->cmdViewAllClose->setFocus();
    ui->cmdNewSearch->show();
    // With rows listed, Get report is disabled until New search enables it again; with none it
    // stays enabled and a message box reports the empty result.
    if (found > 0) {
      ui->cmdACGetReport->setEnabled(false);
      return;
    }
    platform_.messageBox(QT_TRANSLATE_NOOP("Messages", "No contacts found."), mb::OK, QT_TRANSLATE_NOOP("Messages", "Contact file empty."));
    ui->cmdViewAllClose->setFocus();
  });
}

void frmViewAll::cmdNewSearch_Click() {
  ui->frSearch->show();
  ui->frSortOrder->show();
  ui->cmdNewSearch->hide();
  ui->cmdACGetReport->setEnabled(true);
  ui->cmdACGetReport->setFocus();
}

// The record number comes from RecordRole. When contact(record) fails, guard_ ends the handler
// before the record is made current. Otherwise the list is cleared and contactChosen emitted
// before close(); closeEvent, seeing a non-zero current record, then also emits
// contactInformationWanted.
void frmViewAll::lstAllContacts_DblClick(const QModelIndex& index) {
  guard_([&] {
    const int record = model_->data(index, ContactListModel::RecordRole).toInt();
    session_.source().contact(record);  // a pasted row names no record: the error box says so
    session_.setCurrentRecord(record);
    model_->clear();
    emit contactChosen(record);
    close();
  });
}

// close() runs closeEvent, which clears the list again and may emit contactInformationWanted;
// returnToMainWindow is then called whatever the current record.
void frmViewAll::giveUp() {
  model_->clear();
  close();
  main_.returnToMainWindow();
}

void frmViewAll::cmdViewAllClose_Click() { giveUp(); }

// The close is never refused. A current record of 0 means no contact is current.
void frmViewAll::closeEvent(QCloseEvent* event) {
  model_->clear();
  if (session_.currentRecord() != 0) {
    emit contactInformationWanted();
  } else {
    main_.returnToMainWindow();
  }
  event->accept();
}

// A selection is a set of ranges that may repeat rows; sorting and dropping duplicates gives each
// selected row once, ascending: ranges 5–6 and 1–2 give 1, 2, 5, 6. No selection gives an empty
// vector.
std::vector<int> frmViewAll::selectedRows() const {
  std::vector<int> rows;
  const QItemSelection selection = ui->lstAllContacts->selectionModel()->selection();
  for (const QItemSelectionRange& range : selection)
    for (int r = range.top(); r <= range.bottom(); ++r) rows.push_back(r);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

// Today's report for the session title, plus the heading's selected text, whether the heading has
// the focus, and the selected rows.
ReportRequest frmViewAll::reportRequest() const {
  ReportRequest request = todaysReport(session_.title(), platform_.today());
  request.headingSelectedText = ui->txtViewAllHeader->selectedText();
  request.headingFocused = focusWidget() == ui->txtViewAllHeader;
  request.selectedRows = selectedRows();
  return request;
}

// Passes the record numbers of every listed entry and the selected rows; an empty optional ends
// the print handlers without printing.
std::optional<std::vector<int>> frmViewAll::recordsToPrint() {
  return ::recordsToPrint(platform_, recordsOf(model_->entries()), selectedRows());
}

void frmViewAll::cmdPrintLabels_Click() {
  guard_([&] {
    const auto records = recordsToPrint();
    if (!records) return;
    const LabelSheet& sheet = savedLabelSheet();
    // An empty list is refused by the job, before any question about the sheet.
    std::optional<int> start = 1;
    // No answer to the start position, chosen among the sheet's sheet.count() labels, ends the
    // handler.
    if (!records->empty()) start = askStartPosition(platform_, sheet.count());
    if (!start) return;
    auto device = platform_.printDevice();
    LabelWarnings warnings;
    const JobResult result = printListLabels(platform_, *device, session_.source(), *records, sheet,
                                             postal::savedHomeCountry(), &warnings, *start);
    // The shortened-labels note appears only after a completed print that reported shortened
    // labels.
    if (result == JobResult::Printed && !warnings.shortened.empty())
      platform_.messageBox(kShortenedLabelsMessage + shortenedLabelsText(warnings.shortened), mb::OK | mb::Information,
                           kShortenedLabelsTitle);
    ui->cmdViewAllClose->setFocus();
  });
}

// With no records the questions are skipped, and the request keeps its default size, the home
// country and no return address. Otherwise the return-address choice is offered only when a saved
// return address exists, and it is copied into the request only when chosen.
std::optional<frmViewAll::EnvelopeJob> frmViewAll::envelopeJob() {
  auto records = recordsToPrint();
  if (!records) return std::nullopt;
  ListEnvelopeRequest request;
  request.homeCountry = postal::savedHomeCountry();
  if (!records->empty()) {
    const QStringList returnAddress = savedReturnAddress();
    const auto choice = askEnvelopeChoice(platform_, !returnAddress.isEmpty());
    if (!choice) return std::nullopt;
    request.size = choice->size;
    if (choice->returnAddress) request.returnAddress = returnAddress;
  }
  return EnvelopeJob{std::move(*records), std::move(request)};
}

void frmViewAll::cmdPrintEnvelopes_Click() {
  guard_([&] {
    const auto job = envelopeJob();
    if (!job) return;
    auto device = platform_.printDevice();
    printListEnvelopes(platform_, *device, session_.source(), job->records, job->request);
    ui->cmdViewAllClose->setFocus();
  });
}

void frmViewAll::mnuEnvelopePreview_Click() {
  guard_([&] {
    const auto job = envelopeJob();
    if (!job) return;
    // The same records and choices are rendered into whatever device the preview supplies.
    platform_.printPreview(
        [&](PrintDevice& device) { printListEnvelopes(platform_, device, session_.source(), job->records, job->request); },
        {});
  });
}

void frmViewAll::mnuPrint_Click() {
  guard_([&] {
    auto device = platform_.printDevice();
    // The report covers every entry in the model.
    printContactsReport(platform_, *device, model_->entries(), reportRequest());
  });
}

void frmViewAll::mnuPrintPreview_Click() {
  guard_([&] {
    // Unlike mnuPrint_Click, the request carries no heading selection, focus or selected rows.
    const ReportRequest request = todaysReport(session_.title(), platform_.today());
    platform_.printPreview(
        [&](PrintDevice& device) { printContactsReport(platform_, device, model_->entries(), request); }, {});
  });
}

// Cut and Copy start enabled and are disabled only when the focus is a line edit with no selected
// text; with the list focused they stay enabled even when no row is selected. Paste and Select All
// are not touched.
void frmViewAll::mnuVAEdit_Open() {
  ui->mnuVAEditCut->setEnabled(true);
  ui->mnuVAEditCopy->setEnabled(true);
  if (auto* box = qobject_cast<QLineEdit*>(focusWidget()); box && !box->hasSelectedText()) {
    ui->mnuVAEditCut->setEnabled(false);
    ui->mnuVAEditCopy->setEnabled(false);
  }
}

void frmViewAll::copySelection() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  // A focused line edit gives its selected text; any other focus gives the selected list rows,
  // each rendered by shownListRow in ascending row order and joined by copiedRowsText.
  if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) {
    clipboard->setText(box->selectedText());
    return;
  }
  QStringList rows;
  for (int r : selectedRows()) rows << shownListRow(model_->entries()[size_t(r)]);
  clipboard->setText(copiedRowsText(rows));
}

void frmViewAll::mnuVAEditCopy_Click() {
  guard_([&] { copySelection(); });
}

void frmViewAll::mnuVAEditCut_Click() {
  guard_([&] {
    // Copied before removing, so the clipboard holds what the cut takes away.
    copySelection();
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) {
      // del() removes the selected text, or, with none, the character after the cursor.
      box->del();
      return;
    }
    model_->remove(selectedRows());
  });
}

void frmViewAll::mnuVAEditPaste_Click() {
  guard_([&] {
    const QString text = QGuiApplication::clipboard()->text();
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) {
      // insert replaces any selected text with the clipboard text.
      box->insert(text);
      return;
    }
    model_->addPasted(pastedRows(text));
  });
}

void frmViewAll::mnuVAEditSelAll_Click() {
  if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) {
    box->setFocus();
    box->selectAll();
    return;
  }
  // Any other focus selects every row of the list.
  ui->lstAllContacts->selectAll();
}
