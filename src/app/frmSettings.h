// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Settings window (File > Settings): the program's preferences, kept in the user's
// settings store when the user presses OK. Its first is the home country letters are sent
// from. Modeless; the main window stays as it is.
#include <QDialog>

#include <memory>

class Settings;
namespace Ui { class frmSettings; }

class frmSettings : public QDialog {
  Q_OBJECT

 public:
  // A window of its own owned by `parent`, deleted when it closes.
  explicit frmSettings(QWidget* parent);
  ~frmSettings() override;

  Ui::frmSettings* ui;

  // Shows the values as stored (or as they stand before any choice).
  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  std::unique_ptr<Settings> settings_;
};
