// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frmEdDelViewContact.h"

#include "core/ErrorBox.h"
#include "contacts/ContactSession.h"
#include "contacts/OtherChanges.h"
#include "contacts/HomeCountry.h"
#include "core/MainWindowLink.h"
#include "editing/ContactBrowsing.h"
#include "editing/ContactFieldWidgets.h"
#include "editing/ContactWriting.h"
#include "editing/DetailPage.h"
#include "editing/FieldChecks.h"
#include "editing/LabelHandOver.h"
#include "printing/PrintFailure.h"
#include "ui_frmEdDelViewContact.h"

#include <QCloseEvent>
#include <QLineEdit>

frmEdDelViewContact::frmEdDelViewContact(const WindowContext& context)
    : ContactWindow(context), ui(new Ui::frmEdDelViewContact) {
  ui->setupUi(this);
  fields_ = new ContactFieldWidgets(this, platform_);
  fields_->chainTabOrder(ui->cmdLast, {ui->cmdSave, ui->cmdDelete, ui->cmdPrintLabel, ui->cmdCancel,
                                       ui->cmdPeopleFind, ui->cmdZipFinder});
  fields_->at(Notes)->setToolTip(tr("Notes are limited to 80 characters"));
  ui->lblEditHint->setWordWrap(true);  // a read-only reason is wider than the window
  connect(ui->cboFindContact, &QComboBox::activated, this, &frmEdDelViewContact::cboFindContact_Click);
  connect(ui->cmdFirst, &QPushButton::clicked, this, &frmEdDelViewContact::cmdFirst_Click);
  connect(ui->cmdPrevious, &QPushButton::clicked, this, &frmEdDelViewContact::cmdPrevious_Click);
  connect(ui->cmdNext, &QPushButton::clicked, this, &frmEdDelViewContact::cmdNext_Click);
  connect(ui->cmdLast, &QPushButton::clicked, this, &frmEdDelViewContact::cmdLast_Click);
  connect(ui->cmdSave, &QPushButton::clicked, this, &frmEdDelViewContact::cmdSave_Click);
  connect(ui->cmdDelete, &QPushButton::clicked, this, &frmEdDelViewContact::cmdDelete_Click);
  connect(ui->cmdPrintLabel, &QPushButton::clicked, this, &frmEdDelViewContact::cmdPrintLabel_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmEdDelViewContact::cmdCancel_Click);
  connect(ui->mnuEDVPrint, &QAction::triggered, this, &frmEdDelViewContact::mnuEDVPrint_Click);
  connect(ui->mnuEDVPrintPreview, &QAction::triggered, this, &frmEdDelViewContact::mnuEDVPrintPreview_Click);
}

frmEdDelViewContact::~frmEdDelViewContact() { delete ui; }

void frmEdDelViewContact::Form_Load() {
  showInPlaceOfMainWindow(QT_TRANSLATE_NOOP("Messages", "Contact Information"));
  // The path and the address of the source object are kept so showsOpenFile can later tell whether
  // another file, or the same path reopened, has replaced this one.
  loadedPath_ = session().path();
  loadedFile_ = session().isOpen() ? &session().source() : nullptr;
  guard_([&] {
    fillFindList();
    ui->cboFindContact->setFocus();
    const ContactFields f = fields_->texts();
    // No first name, last name or e-mail in the boxes means no contact is shown, so the fields
    // stay disabled until one is chosen from the list.
    if (f[FName].isEmpty() && f[LName].isEmpty() && f[Email].isEmpty()) setEditable(false);
  });
}

bool frmEdDelViewContact::showsOpenFile() {
  return session().isOpen() && &session().source() == loadedFile_ && session().path() == loadedPath_;
}

void frmEdDelViewContact::fillFindList() {
  QComboBox* list = ui->cboFindContact;
  list->clear();
  for (const FindEntry& e : findListEntries(session().source())) list->addItem(e.text, e.record);
  // Index -1 leaves the box showing no contact until the user picks one.
  list->setCurrentIndex(-1);
}

void frmEdDelViewContact::setEditable(bool editable) {
  // An address book opened read only is browsed, never changed; the hint says why.
  const QString readOnly = session().readOnlyReason();
  fields_->setEnabled(editable);
  ui->lblEditHint->setText(readOnly.isEmpty() ? tr("Choose the contact from the list to change it.") : readOnly);
  // The hint shows while the fields are off or the book is read only; Save and Delete need both
  // editable fields and no read-only reason, while Print Label needs only editable fields.
  ui->lblEditHint->setVisible(!editable || !readOnly.isEmpty());
  ui->cmdSave->setEnabled(editable && readOnly.isEmpty());
  ui->cmdDelete->setEnabled(editable && readOnly.isEmpty());
  ui->cmdPrintLabel->setEnabled(editable);
}

bool frmEdDelViewContact::hasUnsavedEdits() const {
  // With Save disabled there is nothing that could be saved, so nothing counts as unsaved;
  // otherwise the boxes are compared with what was read or last saved.
  return ui->cmdSave->isEnabled() && fields_->texts() != shownFields_;
}

bool frmEdDelViewContact::save() {
  bool saved = false;
  guard_([&] {
    if (!requireContact()) return;
    ContactFields f = fields_->texts();
    // Widths are checked only when session().file() is not null.
    const auto failure = checkContactFields(f, ContactWindowKind::ContactInformation, session().file() != nullptr);
    // The cleaned texts go back into the boxes before the failure is looked at, so the user sees
    // the tidying even when the save stops there.
    fields_->setTexts(f);
    if (failure) return fields_->showFailure(platform_, *failure);
    // Either confirmation refused leaves the file untouched and saved false.
    if (!confirmStoredText(session(), platform_, f) || !confirmOverOtherChanges(session(), platform_)) return;
    rewriteContact(session(), session().currentRecord(), f);
    // Re-read from the boxes so hasUnsavedEdits is false straight after the write.
    shownFields_ = fields_->texts();
    saved = true;
    // A changed name shows in the list at once, in its sorted place.
    fillFindList();
    selectShownInFindList();
  });
  return saved;
}

bool frmEdDelViewContact::settleEdits() {
  if (!hasUnsavedEdits()) return true;
  // Save succeeds only if the contact is written; Discard lets the edits go; any other answer
  // keeps them.
  switch (askToSaveChanges(platform_, fields_->texts())) {
    case MsgResult::Save: return save();
    case MsgResult::Discard: return true;
    default: return false;
  }
}

void frmEdDelViewContact::selectShownInFindList() {
  ui->cboFindContact->setCurrentIndex(ui->cboFindContact->findData(session().currentRecord()));
}

void frmEdDelViewContact::showRecord(int n) {
  fields_->setTexts(session().source().contact(n).fields);
  shownFields_ = fields_->texts();
}

void frmEdDelViewContact::cboFindContact_Click(int index) {
  guard_([&] {
    // Each entry's data is its record number; anything below 1 is not a contact.
    const int record = ui->cboFindContact->itemData(index).toInt();
    if (record < 1) return;
    // The contact on screen chosen again: its edits stay where they are.
    if (record == session().currentRecord() && hasUnsavedEdits()) return;
    // A cancelled or unwritten save puts the list back on the contact still shown.
    if (!settleEdits()) return selectShownInFindList();
    session().setCurrentRecord(record);
    selectShownInFindList();  // a Save above rebuilt the list
    showRecord(record);
    setEditable(true);
  });
}

void frmEdDelViewContact::step(Arrow arrow) {
  guard_([&] {
    // arrowStep gives either a target record or a message; a message is shown and nothing moves.
    const ArrowStep s = arrowStep(arrow, session().currentRecord(), session().source().count());
    if (!s.message.isEmpty()) {
      platform_.messageBox(s.message, mb::OK, s.title);
      return;
    }
    // A target below 1 means no move; unsettled edits also keep the current contact.
    if (s.target < 1 || !settleEdits()) return;
    showRecord(s.target);
    // The list is rebuilt before the current record changes, so selectShownInFindList can find the
    // new one in it.
    fillFindList();
    session().setCurrentRecord(s.target);
    // The list names the contact on screen, so choosing it there is the way to edit it.
    selectShownInFindList();
  });
}

void frmEdDelViewContact::cmdFirst_Click() { step(Arrow::First); }
void frmEdDelViewContact::cmdPrevious_Click() { step(Arrow::Previous); }
void frmEdDelViewContact::cmdNext_Click() { step(Arrow::Next); }
void frmEdDelViewContact::cmdLast_Click() { step(Arrow::Last); }

bool frmEdDelViewContact::requireContact() {
  // Nothing chosen yet, or the file no longer has that record: never write or delete then.
  if (hasCurrentContact(session())) return true;
  platform_.messageBox(QT_TRANSLATE_NOOP("Messages", "No contact is shown. Choose a contact from the list first."), mb::Information,
                       QT_TRANSLATE_NOOP("Messages", "No contact chosen"));
  return false;
}

void frmEdDelViewContact::cmdSave_Click() {
  // The message appears only when save returned true, that is, after the contact was written.
  if (save()) platform_.messageBox(QT_TRANSLATE_NOOP("Messages", "S A V E D"), mb::OK, QT_TRANSLATE_NOOP("Messages", "Changes saved"));
}

void frmEdDelViewContact::cmdDelete_Click() {
  guard_([&] {
    if (!requireContact()) return;
    const int n = session().currentRecord();
    // The question names the contact as stored, not as edited in the boxes.
    const ContactFields stored = session().source().contact(n).fields;
    // DefaultButton2 makes No the default, so pressing Enter does not delete.
    const MsgResult answer = platform_.messageBox(deleteQuestion(stored), mb::YesNo + mb::DefaultButton2,
                                                  QT_TRANSLATE_NOOP("Messages", "Confirm deletion."));
    if (answer != MsgResult::Yes) {
      platform_.messageBox(QT_TRANSLATE_NOOP("Messages", "Nothing deleted..."), mb::OK, QT_TRANSLATE_NOOP("Messages", "Deletion not performed."));
      ui->cmdCancel->setFocus();
      return;
    }
    if (!confirmOverOtherChanges(session(), platform_)) return;
    // The file is rewritten without the record in one step, so it is never left holding a
    // half-deleted contact; only then is the deletion reported.
    session().remove(n);
    platform_.messageBox(QT_TRANSLATE_NOOP("Messages", "Contact deleted!"), mb::OK, QT_TRANSLATE_NOOP("Messages", "Contact deleted."));
    // The deleted contact's entry leaves the list without rebuilding it.
    if (ui->cboFindContact->currentIndex() >= 0) ui->cboFindContact->removeItem(ui->cboFindContact->currentIndex());
    fields_->clear();
    // Boxes and shownFields_ are both cleared, so the close below finds no unsaved edits and does
    // not ask.
    shownFields_ = fields_->texts();
    ui->cmdCancel->setFocus();
    close();
  });
}

void frmEdDelViewContact::cmdPrintLabel_Click() {
  hide();
  // The label is built from the boxes as they stand, which may differ from the stored record, sent
  // from the saved home country.
  const LabelHandOver handOver = labelHandOverFor(fields_->texts(), postal::savedHomeCountry());
  main_.takeLabelLines(handOver.lines);
  if (!handOver.leftOut.isEmpty()) platform_.messageBox(leftOutMessage(handOver.leftOut), mb::Information, kLeftOutTitle);
}

void frmEdDelViewContact::cmdCancel_Click() { close(); }

DetailPrintRequest frmEdDelViewContact::detailRequest() {
  // No selected text yet; it is filled only when printing.
  DetailPrintRequest request{fields_->texts(), reportDate(platform_.today()), std::nullopt, postal::savedHomeCountry()};
  // The boxes show the sixteen fields; the parts no box shows come from the contact on file.
  const int n = session().currentRecord();
  // Record 0 (none chosen) or a number past the end leaves prefix, suffix and organisation empty.
  if (n >= 1 && n <= session().source().count()) {
    const Contact shown = session().source().contact(n);
    request.namePrefix = shown.namePrefix;
    request.nameSuffix = shown.nameSuffix;
    request.organisation = shown.organisation;
  }
  return request;
}

void frmEdDelViewContact::mnuEDVPrint_Click() {
  DetailPrintRequest request = detailRequest();
  // Only when the focus is in a line edit does its selected text go on the page.
  if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) request.selectedText = box->selectedText();
  try {
    auto device = platform_.printDevice();
    printContactDetails(platform_, *device, request);
  } catch (...) {
    platform_.messageBox(kPrinterProblem, mb::Exclamation, QT_TRANSLATE_NOOP("Messages", "Printer error."));
  }
}

void frmEdDelViewContact::mnuEDVPrintPreview_Click() {
  const DetailPrintRequest request = detailRequest();
  // The preview calls the lambda with its own device, drawing the same page as Print.
  platform_.printPreview([&](PrintDevice& device) { printContactDetails(platform_, device, request); }, {});
}

void frmEdDelViewContact::closeEvent(QCloseEvent* event) {
  // Changes typed and not saved are the user's work: closing asks before they go.
  if (!settleEdits()) {
    event->ignore();
    return;
  }
  // Record 0 means no contact is current once the window has gone.
  session().setCurrentRecord(0);
  main_.returnToMainWindow();
  event->accept();
}
