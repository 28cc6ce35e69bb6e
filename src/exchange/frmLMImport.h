// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Import Contacts window: choose a CSV or vCard file, import it into the open contact
// file, see how many contacts came in. Modeless; the main window is hidden while it shows.
#include "windows/ContactWindow.h"

namespace Ui { class frmLMImport; }

class frmLMImport : public ContactWindow {
  Q_OBJECT

 public:
  // A child window of the context's parent (the main window), deleted when it closes.
  explicit frmLMImport(const WindowContext& context);
  ~frmLMImport() override;

  Ui::frmLMImport* ui;
  QString selectedPath() const { return selectedPath_; }

  void Form_Load();
  void cmdCsvOpen_Click();
  void cmdStartImport_Click();
  void cmdImpCancel_Click();
  void mnuITFileExit_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The instructions, no file chosen, nothing to import yet.
  void showStartState();
  QString selectedPath_;
  bool endingProgram_ = false;
};
