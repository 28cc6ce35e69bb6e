// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmSettings.h"

#include "contacts/Countries.h"
#include "contacts/HomeCountry.h"
#include "core/Settings.h"
#include "ui_frmSettings.h"

#include <QCollator>

#include <algorithm>

frmSettings::frmSettings(QWidget* parent)
    : QDialog(parent, Qt::Window), ui(new Ui::frmSettings), settings_(std::make_unique<Settings>()) {
  ui->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  // The countries by their English names, as a person looks one up.
  std::vector<const postal::PostalFormat*> countries;
  for (const postal::PostalFormat& row : postal::allCountries()) countries.push_back(&row);
  QCollator byName(QLocale(QLocale::English));
  std::sort(countries.begin(), countries.end(), [&](const auto* a, const auto* b) {
    return byName.compare(QString::fromUtf8(a->name), QString::fromUtf8(b->name)) < 0;
  });
  for (const postal::PostalFormat* row : countries)
    ui->cboHomeCountry->addItem(QString::fromUtf8(row->name), QString::fromLatin1(row->code));
  connect(ui->cmdOK, &QPushButton::clicked, this, &frmSettings::cmdOK_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmSettings::cmdCancel_Click);
}

frmSettings::~frmSettings() { delete ui; }

void frmSettings::Form_Load() {
  ui->cboHomeCountry->setCurrentIndex(ui->cboHomeCountry->findData(postal::homeCountry(*settings_)));
  show();
  raise();
  activateWindow();
  ui->cboHomeCountry->setFocus();
}

void frmSettings::cmdOK_Click() {
  settings_->set(setting::kHomeCountry, ui->cboHomeCountry->currentData().toString());
  settings_->sync();
  close();
}

void frmSettings::cmdCancel_Click() { close(); }
