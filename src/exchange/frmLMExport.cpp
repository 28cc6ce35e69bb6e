// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/frmLMExport.h"

#include "contacts/ContactSession.h"
#include "core/MainWindowLink.h"
#include "core/ProgramFolder.h"
#include "exchange/ContactExport.h"
#include "ui_frmLMExport.h"

#include <QCloseEvent>
#include <QCoreApplication>

// Builds the designer widgets and fills the instruction label. It then connects the three format
// options, Create, Cancel and File Exit to their handlers.
frmLMExport::frmLMExport(const WindowContext& context) : ContactWindow(context), ui(new Ui::frmLMExport) {
  ui->setupUi(this);
  setBannerFont(ui->lblExpBanner);
  // From the start, so the window has its size when it is placed.
  ui->lblExport->setText(
      "Select type of export file to create, Comma Separated Values (csv), Text (txt) or vCard (vcf).\n"
      "Export file will contain First Name, Middle Initial, Last Name, Street Address1,\n"
      "Street Address 2, City, State, Zip Code, Country, Home Phone, Cell Phone,\n"
      "Work Phone, Email Address, Birthdate, Category, and Notes.\n"
      "The export file will be stored in your Zentrova folder.");
  connect(ui->optExpCGCSV, &QRadioButton::clicked, this, &frmLMExport::optExpCGCSV_Click);
  connect(ui->optExpCGTXT, &QRadioButton::clicked, this, &frmLMExport::optExpCGTXT_Click);
  connect(ui->optExpCGVCF, &QRadioButton::clicked, this, &frmLMExport::optExpCGVCF_Click);
  connect(ui->cmdExpCreate, &QPushButton::clicked, this, &frmLMExport::cmdExpCreate_Click);
  connect(ui->cmdExpCancel, &QPushButton::clicked, this, &frmLMExport::cmdExpCancel_Click);
  connect(ui->mnuETFileExit, &QAction::triggered, this, &frmLMExport::mnuETFileExit_Click);
}

frmLMExport::~frmLMExport() { delete ui; }

// Resets the window each time it is shown: no format checked, Create and the code-page box
// disabled. It then shows the window in place of the main window under the title "Export
// Contacts".
void frmLMExport::Form_Load() {
  for (QRadioButton* option : {ui->optExpCGCSV, ui->optExpCGTXT, ui->optExpCGVCF}) {
    // Qt keeps one of an exclusive group checked; the window opens with none.
    option->setAutoExclusive(false);
    option->setChecked(false);
    // Auto-exclusivity comes back on so that the user's later click still unchecks the other two
    // options.
    option->setAutoExclusive(true);
  }
  // Create stays off until one of the three option handlers turns it on.
  ui->cmdExpCreate->setEnabled(false);
  ui->chkExpCodePage->setEnabled(false);
  showInPlaceOfMainWindow("Export Contacts");
}

// The code page choice is the .csv file's alone.
void frmLMExport::optExpCGCSV_Click() {
  ui->cmdExpCreate->setEnabled(true);
  ui->chkExpCodePage->setEnabled(true);
}
// Text and vCard files only disable the code-page box; they do not uncheck it.
void frmLMExport::optExpCGTXT_Click() {
  ui->cmdExpCreate->setEnabled(true);
  ui->chkExpCodePage->setEnabled(false);
}
void frmLMExport::optExpCGVCF_Click() {
  ui->cmdExpCreate->setEnabled(true);
  ui->chkExpCodePage->setEnabled(false);
}

// Picks the format from the checked option (CSV, then Text, otherwise vCard) and the encoding from
// the code-page box. It exports the open file's contacts into the program folder under a base name
// derived from the contact file's path, then reports the result. All of this runs inside guard_.
void frmLMExport::cmdExpCreate_Click() {
  guard_([&] {
    const ContactSource& source = session_.source();
    const QString base = exportBaseName(session_.path());
    const ExportFormat format = ui->optExpCGCSV->isChecked()   ? ExportFormat::Csv
                                : ui->optExpCGTXT->isChecked() ? ExportFormat::Text
                                                               : ExportFormat::VCard;
    const ExportEncoding encoding =
        ui->chkExpCodePage->isChecked() ? ExportEncoding::Windows1252 : ExportEncoding::Utf8;
    // A result with nothing written is reported as the no-contacts message rather than as a
    // created file.
    if (exportContacts(source, format, programFolder(), base, encoding).written)
      platform_.messageBox(exportCompletionText(format, base), mb::OK, kExportCreatedTitle);
    else
      platform_.messageBox(kNoContactsText, mb::OK + mb::Information, kNoContactsTitle);
    // Focus goes to Cancel after either message.
    ui->cmdExpCancel->setFocus();
  });
}

// The return to the main window happens in closeEvent, not here.
void frmLMExport::cmdExpCancel_Click() { close(); }

// The session is closed before the window closes and before the application is asked to quit.
void frmLMExport::mnuETFileExit_Click() {
  session_.close();
  close();  // the main window shows again as the window closes
  QCoreApplication::quit();
}

// Every close (Cancel, Exit or the title bar) passes through here, so each one hands control back
// to the main window before the close is accepted.
void frmLMExport::closeEvent(QCloseEvent* event) {
  main_.returnToMainWindow();
  event->accept();
}
