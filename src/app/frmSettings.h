// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Settings window (File > Settings): the program's preferences, kept in the user's
// settings store when the user presses OK. The home country letters are sent from; the return
// address envelopes and return-address labels may carry; and each printer's alignment (how far
// its pages are moved and stretched), with a sheet to measure it by. Modeless; the main window
// stays as it is.
#include "contacts/ReturnAddress.h"
#include "printing/PrinterAlignment.h"

#include <QDialog>

#include <array>
#include <map>
#include <memory>

class Platform;
class QLineEdit;
class Settings;
namespace Ui { class frmSettings; }

class frmSettings : public QDialog {
  Q_OBJECT

 public:
  // A window of its own owned by `parent`, deleted when it closes.
  frmSettings(Platform& platform, QWidget* parent);
  ~frmSettings() override;

  Ui::frmSettings* ui;

  // Shows the values as stored (or as they stand before any choice).
  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cboPrinter_Click();
  void optUnits_Click();
  // Keeps the alignment shown for the chosen printer and prints the sheet with it.
  void cmdAlignmentSheet_Click();

 private:
  PrinterAlignment shownAlignment() const;
  void showAlignment(const PrinterAlignment& a);
  void setUnits(bool inches);
  void keepShown();
  std::array<QLineEdit*, kReturnAddressLines> returnAddressBoxes() const;

  Platform& platform_;
  std::unique_ptr<Settings> settings_;
  std::map<QString, PrinterAlignment> alignments_;  // each printer's, as edited so far
  QString shownPrinter_;
  bool inches_ = false;
};
