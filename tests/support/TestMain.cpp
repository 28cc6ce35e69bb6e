// SPDX-License-Identifier: GPL-3.0-or-later
// Every test binary runs with a QApplication on the offscreen platform: window tests need
// one, and no test may need a display. Every test, and every program a test starts, runs
// under en_US whatever the machine's locale, as dates and the first sheet follow the locale;
// a test of another locale sets its own (support/ScopedLocale.h).
// The journal registry of the user running the tests is left alone: the tests (and the
// programs they start) keep theirs in a folder of their own.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "en_US.UTF-8");
  const QTemporaryDir state;
  qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
