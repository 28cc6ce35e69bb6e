// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/frmNewContact.h"

#include "core/ErrorBox.h"
#include "contacts/ContactSession.h"
#include "contacts/OtherChanges.h"
#include "core/MainWindowLink.h"
#include "editing/ContactFieldWidgets.h"
#include "editing/ContactWriting.h"
#include "editing/FieldChecks.h"
#include "ui_frmNewContact.h"

#include <QCloseEvent>
#include <QLineEdit>

#include <algorithm>

frmNewContact::frmNewContact(const WindowContext& context) : ContactWindow(context), ui(new Ui::frmNewContact) {
  ui->setupUi(this);
  fields_ = new ContactFieldWidgets(this, platform_);
  fields_->chainTabOrder(nullptr, {ui->cmdSave, ui->cmdCancel, ui->cmdPeopleFind, ui->cmdZipFinder});
  connect(ui->cmdSave, &QPushButton::clicked, this, &frmNewContact::cmdSave_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmNewContact::cmdCancel_Click);
}

frmNewContact::~frmNewContact() { delete ui; }

void frmNewContact::Form_Load() {
  showInPlaceOfMainWindow(QT_TRANSLATE_NOOP("Messages", "Add Contact"));
  fields_->at(FName)->setFocus();
}

void frmNewContact::cmdSave_Click() {
  // Closes only after a write, so a failed check leaves the window open with the user's text.
  if (saveContact()) close();
}

bool frmNewContact::saveContact() {
  bool saved = false;
  guard_([&] {
    ContactFields f = fields_->texts();
    // Same checks as the Contact Information window; widths apply only when session_.file() is not
    // null.
    const auto failure = checkContactFields(f, ContactWindowKind::AddContact, session_.file() != nullptr);
    // Cleaned texts go back into the boxes whether or not the save goes on.
    fields_->setTexts(f);
    if (failure) return fields_->showFailure(platform_, *failure);
    if (!confirmStoredText(session_, platform_, f) || !confirmOverOtherChanges(session_, platform_)) return;
    appendContact(session_, f);
    platform_.messageBox(QT_TRANSLATE_NOOP("Messages", "S A V E D"), mb::OK, QT_TRANSLATE_NOOP("Messages", "Contact saved to file"));
    fields_->clear();  // saved: nothing is left to ask about
    saved = true;
  });
  return saved;
}

void frmNewContact::cmdCancel_Click() { close(); }

void frmNewContact::closeEvent(QCloseEvent* event) {
  // Text typed and not saved is the user's work: closing asks before it goes.
  const ContactFields typed = fields_->texts();
  // Fields holding only spaces count as empty, so a form of blanks closes without asking.
  const bool anyText = std::any_of(typed.begin(), typed.end(), [](const QString& t) { return !t.trimmed().isEmpty(); });
  // When givenUp_ is set the question is skipped.
  if (anyText && !givenUp_) {
    const MsgResult answer = askToSaveChanges(platform_, typed);
    // Cancel, or a Save whose check or confirmation failed, keeps the window open; Discard closes
    // without writing.
    if (answer == MsgResult::Cancel || (answer == MsgResult::Save && !saveContact())) return event->ignore();
  }
  main_.returnToMainWindow();
  event->accept();
}
