// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/frmLMImport.h"

#include "contacts/ContactSession.h"
#include "core/MainWindowLink.h"
#include "core/ProgramFolder.h"
#include "exchange/ContactImport.h"
#include "ui_frmLMImport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>

// Builds the designer widgets, sets guard_'s whom, and puts the window in its start state before
// connecting the buttons and the Exit menu.
frmLMImport::frmLMImport(const WindowContext& context) : ContactWindow(context), ui(new Ui::frmLMImport) {
  ui->setupUi(this);
  guard_.whom = "Zentrova";
  // From the start, so the window has its size when it is placed.
  showStartState();
  connect(ui->cmdCsvOpen, &QPushButton::clicked, this, &frmLMImport::cmdCsvOpen_Click);
  connect(ui->cmdStartImport, &QPushButton::clicked, this, &frmLMImport::cmdStartImport_Click);
  connect(ui->cmdImpCancel, &QPushButton::clicked, this, &frmLMImport::cmdImpCancel_Click);
  connect(ui->mnuITFileExit, &QAction::triggered, this, &frmLMImport::mnuITFileExit_Click);
}

frmLMImport::~frmLMImport() { delete ui; }

// Used by both the constructor and Form_Load. It does not clear selectedPath_.
void frmLMImport::showStartState() {
  ui->txtImpFilename->hide();
  ui->txtImpReport->hide();
  ui->cmdStartImport->setEnabled(false);
  ui->lblImpHdr->setText(tr(
      "First, download contacts (as a csv file) from your email provider or other source, and save to PC.\n"
      "When ready, click 'Open csv file' to select the file to import.  Click 'Import' to begin importing."));
}

// Shows the start state again, titles the window "Import Contacts", takes the main window's place,
// and puts focus on the open-file button.
void frmLMImport::Form_Load() {
  showStartState();
  showInPlaceOfMainWindow(QT_TRANSLATE_NOOP("Messages", "Import Contacts"));
  ui->cmdCsvOpen->setFocus();
}

// Asks for a file starting in the program folder with the import filter. A chosen file is
// remembered, its name alone (without folders) is shown, and Import is enabled.
void frmLMImport::cmdCsvOpen_Click() {
  guard_([&] {
    const QString chosen = platform_.openFileDialog({QT_TRANSLATE_NOOP("Messages", "Open"), programFolder(), kImportFilter, ""});
    // A cancelled dialog returns an empty path, which leaves any earlier choice and Import's state
    // as they were.
    if (chosen.isEmpty()) return;
    selectedPath_ = chosen;
    ui->txtImpFilename->setText(QFileInfo(chosen).fileName());
    ui->txtImpFilename->show();
    ui->cmdStartImport->setEnabled(true);
    checkReadable(chosen);  // a file that cannot be read says so now, not at Import
  });
}

// Checks run in order: an open contact file, then a chosen file. Only then does importContacts
// run, and its outcome decides what is shown.
void frmLMImport::cmdStartImport_Click() {
  guard_([&] {
    session_.contacts();  // no contact file open: the error comes first
    // No file chosen: beep and explain. Import stays as it is.
    if (selectedPath_.isEmpty()) {
      platform_.beep();
      platform_.messageBox(kNoFileText, mb::OK + mb::Information, kNoFileTitle);
      return;
    }
    const ImportResult result = importContacts(session_, platform_, selectedPath_);
    // Only these two outcomes leave a report: the file name, a blank line, then completionText
    // called with -1.
    if (result.outcome == ImportResult::Outcome::Imported || result.outcome == ImportResult::Outcome::Cancelled) {
      // The whole report stays in the window after the message box has gone.
      ui->txtImpReport->setPlainText(ui->txtImpFilename->text() + "\n\n" + completionText(result, -1));
      ui->txtImpReport->show();
    }
    switch (result.outcome) {
      // Returning here skips the lines after the switch, so Import stays enabled and focus stays
      // where it was.
      case ImportResult::Outcome::NoLayout: return;  // nothing imported, nothing said
      case ImportResult::Outcome::NotCompatible:
        platform_.messageBox(kNotCompatibleText, mb::OK + mb::Information, kNotCompatibleTitle);
        break;
      case ImportResult::Outcome::Imported:
        platform_.messageBox(completionText(result), mb::OK, kImportCompletedTitle);
        break;
      case ImportResult::Outcome::Cancelled:
        platform_.messageBox(completionText(result), mb::OK, kImportCancelledTitle);
        break;
    }
    // Import can run again only after cmdCsvOpen_Click picks a file and re-enables it.
    ui->cmdStartImport->setEnabled(false);
    ui->cmdImpCancel->setFocus();
  });
}

void frmLMImport::cmdImpCancel_Click() { close(); }

void frmLMImport::mnuITFileExit_Click() {
  // Ends the program at once; the main window does not come back first.
  session_.close();
  // The flag is set before close() so that closeEvent does not bring the main window back.
  endingProgram_ = true;
  close();
  QCoreApplication::quit();
}

// Every close except Exit returns to the main window before it is accepted.
void frmLMImport::closeEvent(QCloseEvent* event) {
  if (!endingProgram_) main_.returnToMainWindow();
  event->accept();
}
