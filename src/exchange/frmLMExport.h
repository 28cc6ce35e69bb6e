// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Export Contacts window: every contact of the open file into a .csv, .txt or .vcf file
// in the Zentrova folder. Modeless; the main window is hidden while it shows.
#include "windows/ContactWindow.h"

namespace Ui { class frmLMExport; }

class frmLMExport : public ContactWindow {
  Q_OBJECT

 public:
  // A child window of the context's parent (the main window), deleted when it closes.
  explicit frmLMExport(const WindowContext& context);
  ~frmLMExport() override;

  Ui::frmLMExport* ui;

  void Form_Load();
  void optExpCGCSV_Click();
  void optExpCGTXT_Click();
  void optExpCGVCF_Click();
  void cmdExpCreate_Click();
  void cmdExpCancel_Click();
  void mnuETFileExit_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
};
