#include "app/AppError.h"
#include "app/ProgramFolder.h"
#include "contacts/ContactSession.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReminderState, WritersStoreOnUnlessEnableIsAvailable) {
  ContactSession s;
  EXPECT_TRUE(s.reminderOn());  // no file, or an empty file opened: both items disabled
  s.bdayOnEnabled = true;       // reminders off
  EXPECT_FALSE(s.reminderOn());
}

TEST(ReminderState, WritingOnMakesDisableAvailable) {
  ContactSession s;
  s.noteReminderWritten(false);
  EXPECT_FALSE(s.bdayOffEnabled);
  s.noteReminderWritten(true);
  EXPECT_TRUE(s.bdayOffEnabled);
  EXPECT_FALSE(s.bdayOnEnabled);
}

TEST(ContactSessionState, CloseReturnsToNoFile) {
  QTemporaryDir dir;
  ContactSession s;
  EXPECT_THROW(s.contacts(), AppError);
  s.file = ContactFile::open(dir.filePath("a.DAT"));
  s.path = dir.filePath("a.DAT");
  s.title = "a.DAT";
  s.CurrentRecord = 3;
  s.bdayOffEnabled = true;
  EXPECT_NO_THROW(s.contacts());
  s.close();
  EXPECT_FALSE(s.isOpen());
  EXPECT_EQ(s.path, "");
  EXPECT_EQ(s.title, "");
  EXPECT_EQ(s.CurrentRecord, 0);
  EXPECT_FALSE(s.bdayOffEnabled);
}

TEST(ProgramFolderPlace, ZentrovaHomeWinsElseDocumentsFolder) {
  QTemporaryDir dir;
  const QByteArray saved[3] = {qgetenv("ZENTROVA_HOME"), qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME")};
  qputenv("ZENTROVA_HOME", dir.filePath("elsewhere/Zentrova").toUtf8());
  EXPECT_EQ(programFolder(), dir.filePath("elsewhere/Zentrova"));
  EXPECT_TRUE(QDir(dir.filePath("elsewhere/Zentrova")).exists());

  qunsetenv("ZENTROVA_HOME");
  qputenv("HOME", dir.filePath("home").toUtf8());
  qputenv("XDG_CONFIG_HOME", dir.filePath("home/.config").toUtf8());
  EXPECT_EQ(programFolder(), dir.filePath("home/Documents/Zentrova"));
  EXPECT_TRUE(QDir(dir.filePath("home/Documents/Zentrova")).exists());

  const char* names[3] = {"ZENTROVA_HOME", "HOME", "XDG_CONFIG_HOME"};
  for (int i = 0; i < 3; ++i) saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}
