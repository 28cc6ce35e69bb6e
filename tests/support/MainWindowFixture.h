// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as every window test starts it: answered by the scripted platform, with a
// Zentrova folder and settings of the test's own, and active. Including files bring in
// ui_frmLMaker.h (the forms' headers are generated per test source).
#include "app/frmLMaker.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("ZENTROVA_HOME", home.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    main = std::make_unique<frmLMaker>(fake);
    main->activateWindow();
    QApplication::setActiveWindow(main.get());
    QApplication::processEvents();
  }
  void TearDown() override { qunsetenv("ZENTROVA_HOME"); }

  Ui::frmLMaker& ui() { return *main->ui; }

  QTemporaryDir home, settingsDir;
  FakePlatform fake;
  std::unique_ptr<frmLMaker> main;
};
