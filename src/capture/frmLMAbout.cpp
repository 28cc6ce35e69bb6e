// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/frmLMAbout.h"

#include "capture/AboutText.h"
#include "capture/SystemInfo.h"
#include "ui_frmLMAbout.h"

#include <QIcon>
#include <QCoreApplication>

frmLMAbout::frmLMAbout(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Window), ui(new Ui::frmLMAbout), platform_(platform) {
  ui->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  QFont title = ui->lblTitle->font();
  title.setPointSizeF(title.pointSizeF() * 1.6);
  title.setBold(true);
  ui->lblTitle->setFont(title);
  // The texts from the start, so the window has its size before it is placed and shown.
  fillTexts();
  connect(ui->cmdOK, &QPushButton::clicked, this, &frmLMAbout::cmdOK_Click);
  connect(ui->cmdSysInfo, &QPushButton::clicked, this, &frmLMAbout::cmdSysInfo_Click);
}

frmLMAbout::~frmLMAbout() { delete ui; }

void frmLMAbout::fillTexts() {
  setWindowTitle(QCoreApplication::translate("frmLMAbout", "About %1").arg(capture::kProgramTitle));
  ui->lblTitle->setText(capture::kProgramTitle);
  ui->lblVersion->setText(capture::versionText());
  ui->lblLicence->setText(QCoreApplication::translate("frmLMAbout", capture::kProgramLicence));
  ui->lblDescription->setText(QCoreApplication::translate("frmLMAbout", capture::kProgramDescription));
  ui->lblDisclaimer->setText(QCoreApplication::translate("frmLMAbout", capture::kProgramDisclaimer));
  // The program's icon (set for the whole application at start), shown at its own size.
  ui->picIcon->setPixmap(windowIcon().pixmap(64, 64));
}

void frmLMAbout::Form_Load() {
  fillTexts();
  show();
  raise();
  activateWindow();
  ui->cmdOK->setFocus();
}

void frmLMAbout::cmdOK_Click() { close(); }

void frmLMAbout::cmdSysInfo_Click() { capture::startSystemInfo(platform_, systemInfoSearchPaths); }
