// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a real window manager (openbox on a virtual display) stays where the
// user put it through a contact window, and comes back there after a restart.
#include "support/ContactFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PlacementUnderWindowManager, MainWindowStaysThroughAddContactAndARestart) {
  QProcess server, manager;  // killed when they go
  server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
  if (!server.waitForReadyRead(5000)) GTEST_SKIP() << "Xvfb could not start (tools/setup installs it)";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", ":" + QString::fromLatin1(server.readAllStandardOutput()).trimmed());
  manager.setProcessEnvironment(env);
  manager.start("openbox", {"--sm-disable"});
  if (!manager.waitForStarted(3000) || manager.waitForFinished(700))
    GTEST_SKIP() << "openbox could not start (tools/setup installs it)";
  QTemporaryDir home;
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("XDG_CONFIG_HOME", home.filePath("config"));
  env.insert("ZENTROVA_HOME", home.path());
  writeBytes(home.filePath("Friends.DAT"), recordBytes("Ann", "Lee"));
  auto run = [&](const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(ZENTROVA_WINDOW_PLACE, args);
    p.waitForFinished(15000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().split('\n');
  };
  const QStringList moved = run({"move", "300", "200", home.filePath("Friends.DAT")});
  ASSERT_EQ(moved.size(), 2) << moved.join('/').toStdString();
  EXPECT_EQ(moved[0], "300 200");
  EXPECT_EQ(moved[1], moved[0]) << "after Add Contact";
  EXPECT_EQ(run({"start"}), QStringList{moved[0]}) << "after a restart";
}
