// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's drawing: the widgets gathered into its state, and the state, the session
// and the line hint shown again.
#include "app/frmLMaker.h"

#include "app/LabelPreview.h"
#include "contacts/DataFileCommands.h"
#include "contacts/ReturnAddress.h"
#include "labelmaker/LabelCapacity.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/LabelPositions.h"
#include "labelmaker/ReturnAddressActions.h"
#include "labelmaker/ReturnAddressJob.h"
#include "printing/Barcode.h"
#include "printing/SheetCatalogue.h"
#include "ui_frmLMaker.h"

#include <QLabel>
#include "app/ShownText.h"

namespace {

void setOption(QRadioButton* button, bool checked) {
  // Qt keeps one of an exclusive group checked; the form may clear both.
  const QSignalBlocker block(button);
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(true);
}

void setTextIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// Width the on-screen barcode has beside the longest position caption ("Label Position 1-30").
constexpr int kBarcodeRoomPx = 440;

}  // namespace

void frmLMaker::gather() {
  state_.lines = {ui->txtLMLine1->text(), ui->txtLMLine2->text(), ui->txtLMline3->text(),
                  ui->txtLMLine4->text(), ui->txtLMLine5->text()};
  state_.txtLMLeftPad = ui->txtLMLeftPad->text();
  state_.txtLMToppad = ui->txtLMToppad->text();
  state_.chkBold = ui->chkBold->isChecked();
  state_.chkReturnAddress = ui->chkReturnAddress->isChecked();
  state_.returnAddress = savedReturnAddress();
  state_.cboLMEnvelopeIndex = ui->cboLMEnvelope->currentIndex();
  state_.txtFileNam = ui->txtFileNam->text();
  state_.txtFileTitle = ui->txtFileTitle->text();
}

void frmLMaker::render() {
  const MainFormState& s = state_;
  QLineEdit* lines[5] = {ui->txtLMLine1, ui->txtLMLine2, ui->txtLMline3, ui->txtLMLine4, ui->txtLMLine5};
  for (int i = 0; i < 5; ++i) setTextIfChanged(lines[i], s.lines[i]);
  setOption(ui->optLMLabel, s.optLMLabel);
  setOption(ui->optLMEnvelope, s.optLMEnvelope);
  setOption(ui->optPortrait, s.optPortrait);
  setOption(ui->optLandscape, s.optLandscape);
  setOption(ui->optLMLeftjust, s.optLMLeftjust);
  setOption(ui->optLMCenter, s.optLMCenter);
  ui->optLMLabel->setEnabled(s.optLMLabelEnabled);
  ui->optLMEnvelope->setEnabled(s.optLMEnvelopeEnabled);
  // The return-address sheet is a sheet of its own: Label stock's list waits until that mode ends.
  ui->cboLMSheet->setEnabled(!s.cmdRetAddressVisible);
  ui->txtLMSheetFilter->setEnabled(!s.cmdRetAddressVisible);
  ui->cboLMSheet->setToolTip(sheetDetails(labelmaker::chosenSheet(s)));
  setTextIfChanged(ui->txtLMLeftPad, s.txtLMLeftPad);
  setTextIfChanged(ui->txtLMToppad, s.txtLMToppad);
  {
    const QSignalBlocker block(ui->chkBold);
    ui->chkBold->setChecked(s.chkBold);
  }
  ui->chkBold->setVisible(s.chkBoldVisible);
  ui->chkReturnAddress->setVisible(s.cboLMEnvelopeVisible);
  {
    const QSignalBlocker block(ui->cboLMEnvelope);
    ui->cboLMEnvelope->setCurrentIndex(s.cboLMEnvelopeIndex);
  }
  ui->cboLMEnvelope->setVisible(s.cboLMEnvelopeVisible);
  ui->lblLMEnvSize->setText(s.lblLMEnvSize);
  ui->lblLMEnvSize->setVisible(s.lblLMEnvSizeVisible);
  ui->lblLMPosition->setText(s.lblLMPosition);
  ui->lblLMPosition->setVisible(s.lblLMPositionVisible);
  renderBarcode();
  renderLineHint();
  // A mode that changes what Print does says so for as long as it lasts.
  auto* mode = findChild<QLabel*>("lblBarcodeMode");
  mode->setText(shownText(s.BarcodeMode == 1
                                ? QT_TRANSLATE_NOOP("Messages", "Barcode labels: Line #2 prints as a barcode")
                                : QT_TRANSLATE_NOOP("Messages", "Return-address labels: fill Lines 1 to 3, then press Print")));
  mode->setVisible(s.BarcodeMode == 1 || s.cmdRetAddressVisible);
  ui->cmdLMStart->setVisible(s.cmdLMStartVisible);
  ui->cmdRetAddress->setVisible(s.cmdRetAddressVisible);
  ui->lblLMInstruct->setText(shownText(s.lblLMInstruct));
  renderContactState();
  if (state_.focusLine >= 1 && state_.focusLine <= 5) {
    const std::array<QLineEdit*, 5> lines{ui->txtLMLine1, ui->txtLMLine2, ui->txtLMline3, ui->txtLMLine4, ui->txtLMLine5};
    lines[state_.focusLine - 1]->setFocus();
  }
  state_.focusLine = 0;
}

void frmLMaker::renderContactState() {
  const ContactSession& s = session_;
  // The contact commands come alive once a data file is open; those that change it only
  // when it can be changed (a CSV file is read only), and the status line says why.
  const bool writable = s.isOpen() && !s.isReadOnly();
  ui->cmdFindContact->setEnabled(s.isOpen());
  ui->cmdAddContact->setEnabled(writable);
  // Close too: with no file there is nothing to close.
  // Export only reads the file, so it works on every kind.
  for (QAction* a : {ui->mnuEdit, ui->mnuFind, ui->mnuSrchContacts, ui->mnuViewOne, ui->mnuViewAll, ui->mnuFileClose,
                     ui->mnuExport})
    a->setEnabled(s.isOpen());
  for (QAction* a : {ui->mnuAdd, ui->mnuDelete}) a->setEnabled(writable);
  // An import writes records, cut to a contacts file's widths: into a contacts file only.
  ui->mnuImport->setEnabled(writable && s.file());
  ui->mnuFileBdayOn->setEnabled(writable && s.bdayOnEnabled());
  ui->mnuFileBdayOff->setEnabled(writable && s.bdayOffEnabled());
  if (auto* readOnly = findChild<QLabel*>("lblReadOnly")) {
    readOnly->setText(s.readOnlyReason());
    readOnly->setVisible(s.isReadOnly());
  }
  setWindowTitle(datafile::captionOf(s));
  setTextIfChanged(ui->txtFileNam, s.path());
  setTextIfChanged(ui->txtFileTitle, s.title());
}

void frmLMaker::renderLineHint() {
  // As typed so far: the state takes the lines only when a handler runs.
  MainFormState typed = state_;
  typed.lines = {ui->txtLMLine1->text(), ui->txtLMLine2->text(), ui->txtLMline3->text(), ui->txtLMLine4->text(),
                 ui->txtLMLine5->text()};
  const LineHint hint = lineHint(typed);
  ui->lblLMLineHint->setText(hint.text);
  ui->lblLMLineHint->setVisible(!hint.text.isEmpty());
  ui->lblLMLineHint->setStyleSheet(hint.warning ? "color: #b00000; font-weight: bold;" : QString());
  // The label the lines go to: the return-address sheet's while it waits, none for an envelope.
  if (typed.cmdRetAddressVisible) {
    const LabelSheet& sheet = labelmaker::returnAddressSheet();
    preview_->setContent(&sheet, typed.lines, 3, returnaddress::sheetPoints(sheet), false);
  } else {
    const LabelSheet& sheet = labelmaker::chosenSheet(typed);
    preview_->setContent(typed.optLMEnvelope ? nullptr : &sheet, typed.lines, typed.BarcodeMode == 1 ? 2 : 5,
                         typedLabelPoints(sheet), typed.optLMCenter);
  }
}

void frmLMaker::renderBarcode() {
  // The barcode of Line #2 as the label will carry it; text only when it cannot be encoded.
  const MainFormState& s = state_;
  ui->lblBarcode->setVisible(s.lblBarcodeVisible);
  const QString shown = (s.lblBarcodeVisible ? "1" : "0") + s.lblBarcode;
  if (shown == shownBarcode_) return;
  shownBarcode_ = shown;
  const barcode::Code128 symbol = barcode::encodeCode128(s.lblBarcode);
  if (s.lblBarcodeVisible && symbol.ok()) {
    // Narrower bars for a long text, so the whole symbol stays within the window (a clipped
    // one would not scan).
    const int modulePx = (symbol.modules + 2 * barcode::kQuietZoneModules) * 2 <= kBarcodeRoomPx ? 2 : 1;
    ui->lblBarcode->setPixmap(QPixmap::fromImage(barcode::symbolImage(symbol, modulePx, 48)));
    ui->lblBarcode->setToolTip(s.lblBarcode);
  } else {
    ui->lblBarcode->setText(s.lblBarcode);
    ui->lblBarcode->setToolTip({});
  }
}
