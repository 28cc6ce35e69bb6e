// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmSettings.h"

#include "contacts/Countries.h"
#include "contacts/HomeCountry.h"
#include "contacts/ReturnAddress.h"
#include "core/Platform.h"
#include "core/Settings.h"
#include "printing/AlignmentSheet.h"
#include "printing/PrintDevice.h"
#include "printing/SheetCatalogue.h"
#include "ui_frmSettings.h"

#include <QCollator>

#include <algorithm>

// Fills the country list sorted by English name, with each row's code kept as item data, then sets
// the scale boxes to two decimals within ±kMostScalePct and wires the controls. The window deletes
// itself when closed.
frmSettings::frmSettings(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Window), ui(new Ui::frmSettings), platform_(platform), settings_(std::make_unique<Settings>()) {
  ui->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  // The countries by their English names, as a person looks one up.
  std::vector<const postal::PostalFormat*> countries;
  // Pointers to the rows are sorted, so the table itself stays untouched.
  for (const postal::PostalFormat& row : postal::allCountries()) countries.push_back(&row);
  // The collator orders names by English locale rules rather than by raw character codes.
  QCollator byName(QLocale(QLocale::English));
  std::sort(countries.begin(), countries.end(), [&](const auto* a, const auto* b) {
    return byName.compare(QString::fromUtf8(a->name), QString::fromUtf8(b->name)) < 0;
  });
  for (const postal::PostalFormat* row : countries)
    ui->cboHomeCountry->addItem(QString::fromUtf8(row->name), QString::fromLatin1(row->code));
  for (QDoubleSpinBox* scale : {ui->txtScaleX, ui->txtScaleY}) {
    scale->setRange(-kMostScalePct, kMostScalePct);
    scale->setDecimals(2);
    scale->setSingleStep(kScaleStepPct);
    scale->setSuffix(" %");
  }
  ui->lblAlignmentHelp->setText(kAlignmentSheetHelp);
  connect(ui->cmdOK, &QPushButton::clicked, this, &frmSettings::cmdOK_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmSettings::cmdCancel_Click);
  // The list also fires this while it is being cleared or filled, which is why Form_Load blocks
  // its signals during a refill.
  connect(ui->cboPrinter, &QComboBox::currentIndexChanged, this, &frmSettings::cboPrinter_Click);
  connect(ui->optInches, &QRadioButton::toggled, this, &frmSettings::optUnits_Click);
  connect(ui->cmdAlignmentSheet, &QPushButton::clicked, this, &frmSettings::cmdAlignmentSheet_Click);
}

frmSettings::~frmSettings() { delete ui; }

void frmSettings::Form_Load() {
  // If the stored code is not in the list, findData gives -1 and no country is selected.
  ui->cboHomeCountry->setCurrentIndex(ui->cboHomeCountry->findData(postal::homeCountry(*settings_)));
  const QStringList returnAddress = returnAddressOf(*settings_);
  const auto boxes = returnAddressBoxes();
  // value(i) gives an empty string past the list's end, so a shorter stored address blanks the
  // remaining boxes.
  for (int i = 0; i < kReturnAddressLines; ++i) boxes[i]->setText(returnAddress.value(i));
  // Units are set before the radio buttons are checked. The toggle runs optUnits_Click, which
  // keeps nothing while no printer is shown yet.
  setUnits(settings_->get(setting::kAlignmentInches));
  ui->optInches->setChecked(inches_);
  ui->optMillimetres->setChecked(!inches_);
  const QStringList printers = platform_.printerNames();
  {
    // Without the blocker, clearing and refilling would run cboPrinter_Click on each change. Here
    // it runs once, afterwards.
    const QSignalBlocker quiet(ui->cboPrinter);
    ui->cboPrinter->clear();
    ui->cboPrinter->addItems(printers);
  }
  // Without a printer there is nothing to align.
  for (QWidget* w : ui->fraAlignment->findChildren<QWidget*>())
    if (w != ui->lblAlignmentHelp) w->setEnabled(!printers.isEmpty());
  if (printers.isEmpty()) ui->cboPrinter->setPlaceholderText("No printer is installed");
  // Shows the first printer's alignment, or a zero alignment when the list is empty.
  cboPrinter_Click();
  show();
  raise();
  activateWindow();
  ui->cboHomeCountry->setFocus();
}

PrinterAlignment frmSettings::shownAlignment() const {
  // Offsets are kept in millimetres and only shown in inches, so 0.1 in is read back as 2.54 mm.
  const double mm = inches_ ? kMmPerInch : 1;
  return limitedAlignment({ui->txtOffsetX->value() * mm, ui->txtOffsetY->value() * mm, ui->txtScaleX->value(),
                           ui->txtScaleY->value()});
}

void frmSettings::showAlignment(const PrinterAlignment& a) {
  const double mm = inches_ ? kMmPerInch : 1;
  ui->txtOffsetX->setValue(a.offsetXMm / mm);
  ui->txtOffsetY->setValue(a.offsetYMm / mm);
  ui->txtScaleX->setValue(a.scaleXPct);
  ui->txtScaleY->setValue(a.scaleYPct);
}

void frmSettings::setUnits(bool inches) {
  inches_ = inches;
  // A tenth of a millimetre is the step either way: about four thousandths of an inch.
  for (QDoubleSpinBox* offset : {ui->txtOffsetX, ui->txtOffsetY}) {
    offset->setDecimals(inches ? 3 : 1);
    // The inch range is derived from the same millimetre limit, so both units allow the same
    // movement.
    offset->setRange(-kMostOffsetMm / (inches ? kMmPerInch : 1), kMostOffsetMm / (inches ? kMmPerInch : 1));
    offset->setSingleStep(inches ? 0.004 : kOffsetStepMm);
    offset->setSuffix(inches ? " in" : " mm");
  }
}

void frmSettings::keepShown() {
  // This must run before the shown printer or the units change, or the edits in the boxes are
  // lost.
  if (!shownPrinter_.isEmpty()) alignments_[shownPrinter_] = shownAlignment();
}

void frmSettings::cboPrinter_Click() {
  // Edits are filed under the old name before the new name is read.
  keepShown();
  shownPrinter_ = ui->cboPrinter->currentText();
  if (shownPrinter_.isEmpty()) return showAlignment({});
  // The first visit loads the saved alignment. Later visits show the edits made so far, so
  // switching printers loses nothing.
  if (!alignments_.count(shownPrinter_)) alignments_[shownPrinter_] = savedAlignment(shownPrinter_);
  showAlignment(alignments_[shownPrinter_]);
}

void frmSettings::optUnits_Click() {
  // Values are kept in the old units before setUnits changes the ranges and decimals. They are
  // then shown again, converted.
  keepShown();
  setUnits(ui->optInches->isChecked());
  if (!shownPrinter_.isEmpty()) showAlignment(alignments_[shownPrinter_]);
}

void frmSettings::cmdAlignmentSheet_Click() {
  if (shownPrinter_.isEmpty()) return;
  keepShown();
  const PrinterAlignment a = alignments_[shownPrinter_];
  // The sheet carries the printer's saved alignment, so what is shown is saved first.
  saveAlignment(shownPrinter_, a);
  const LabelSheet& sheet = savedLabelSheet();
  const QString heading = QString("%1, %2 %3 labels, moved %4").arg(shownPrinter_, sheet.brand, sheet.name, alignmentText(a));
  // When no device is returned, nothing is printed.
  const auto device = platform_.printerDevice(shownPrinter_);
  if (device) printAlignmentSheet(platform_, *device, sheet, heading);
}

void frmSettings::cmdOK_Click() {
  keepShown();
  settings_->set(setting::kHomeCountry, ui->cboHomeCountry->currentData().toString());
  settings_->set(setting::kAlignmentInches, inches_);
  QStringList returnAddress;
  for (QLineEdit* box : returnAddressBoxes()) returnAddress << box->text();
  saveReturnAddress(*settings_, returnAddress);
  settings_->sync();
  // Every printer viewed in this session is written, even if it was not changed.
  for (const auto& [printer, a] : alignments_) saveAlignment(printer, a);
  close();
}

// Cancel writes nothing: the collected alignments and typed values are dropped with the window.
void frmSettings::cmdCancel_Click() { close(); }

std::array<QLineEdit*, kReturnAddressLines> frmSettings::returnAddressBoxes() const {
  // The order of the boxes is the order of the address lines that Form_Load and cmdOK_Click read
  // and write.
  return {ui->txtReturnAddress1, ui->txtReturnAddress2, ui->txtReturnAddress3, ui->txtReturnAddress4};
}
