// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramFolderPlace, ZentrovaHomeWinsElseDocumentsFolder) {
  QTemporaryDir dir;
  // The three variables are saved first and restored at the end, with a null value meaning unset,
  // so later tests see the environment as it was.
  const QByteArray saved[3] = {qgetenv("ZENTROVA_HOME"), qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME")};
  qputenv("ZENTROVA_HOME", dir.filePath("elsewhere/Zentrova").toUtf8());
  EXPECT_EQ(programFolder(), dir.filePath("elsewhere/Zentrova"));
  EXPECT_TRUE(QDir(dir.filePath("elsewhere/Zentrova")).exists());

  // With the override unset, the folder is Documents under HOME. programFolder also creates it, as
  // the exists check shows.
  qunsetenv("ZENTROVA_HOME");
  qputenv("HOME", dir.filePath("home").toUtf8());
  qputenv("XDG_CONFIG_HOME", dir.filePath("home/.config").toUtf8());
  EXPECT_EQ(programFolder(), dir.filePath("home/Documents/Zentrova"));
  EXPECT_TRUE(QDir(dir.filePath("home/Documents/Zentrova")).exists());

  const char* names[3] = {"ZENTROVA_HOME", "HOME", "XDG_CONFIG_HOME"};
  for (int i = 0; i < 3; ++i) saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}
