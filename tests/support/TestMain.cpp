// SPDX-License-Identifier: GPL-3.0-or-later
// Every test binary runs with a QApplication on the offscreen platform: window tests need
// one, and no test may need a display. The journal registry of the user running the tests is
// left alone: the tests (and the programs they start) keep theirs in a folder of their own.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir state;
  qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
