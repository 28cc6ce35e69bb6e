#include "editing/frmNewContact.h"

#include "app/ErrorBox.h"
#include "app/frmLMaker.h"
#include "editing/ContactFieldWidgets.h"
#include "editing/ContactWriting.h"
#include "editing/FieldChecks.h"
#include "editing/MainWindowReturn.h"
#include "ui_frmNewContact.h"

#include <QCloseEvent>

frmNewContact::frmNewContact(frmLMaker& main)
    : QMainWindow(&main, Qt::Window), ui(new Ui::frmNewContact), main_(main), platform_(main.platform()) {
  ui->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  fields_ = new ContactFieldWidgets(this);
  connect(ui->cmdSave, &QPushButton::clicked, this, &frmNewContact::cmdSave_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmNewContact::cmdCancel_Click);
}

frmNewContact::~frmNewContact() { delete ui; }

void frmNewContact::Form_Load() {
  main_.hide();
  setWindowTitle("Add Contact  [" + main_.session().title + "]");
  show();
  activateWindow();
  fields_->at(FName)->setFocus();
}

void frmNewContact::cmdSave_Click() {
  guarded(
      platform_,
      [&] {
        FieldTexts f = fields_->texts();
        const auto failure = checkContactFields(f, ContactWindowKind::AddContact);
        fields_->setTexts(f);
        if (failure) return fields_->showFailure(platform_, *failure);
        appendContact(main_.session(), f);
        main_.renderContactState();
        platform_.messageBox("S A V E D", mb::OK, "Contact saved to file");
        close();
      },
      {}, [&] { close(); });
}

void frmNewContact::cmdCancel_Click() { close(); }

void frmNewContact::closeEvent(QCloseEvent* event) {
  returnToMainWindow(main_);
  event->accept();
}
