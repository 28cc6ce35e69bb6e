// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: the program's title, version and purpose, a disclaimer, OK and a button
// that starts the desktop's system-information program. Modeless; its opener stays as it is.
#include <QDialog>
#include <QStringList>

class Platform;
namespace Ui { class frmLMAbout; }

class frmLMAbout : public QDialog {
  Q_OBJECT

 public:
  // A window of its own owned by `parent`, deleted when it closes.
  frmLMAbout(Platform& platform, QWidget* parent);
  ~frmLMAbout() override;

  Ui::frmLMAbout* ui;
  // Where System Info looks for the program (the PATH when empty).
  QStringList systemInfoSearchPaths;

  void Form_Load();
  void cmdOK_Click();
  void cmdSysInfo_Click();

 private:
  // The caption, texts and icon.
  void fillTexts();
  Platform& platform_;
};
