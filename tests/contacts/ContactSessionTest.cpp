// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppError.h"
#include "contacts/ContactSession.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// With no file open, reminderOn() is true. setReminderItems(true, false) leaves only the enable
// item available, and then reminders read as off.
TEST(ReminderState, WritersStoreOnUnlessEnableIsAvailable) {
  ContactSession s;
  EXPECT_TRUE(s.reminderOn());          // no file, or an empty file opened: both items disabled
  s.setReminderItems(true, false);      // reminders off
  EXPECT_FALSE(s.reminderOn());
}

// Appending a record whose flag is off leaves the disable item unavailable. Appending one with the
// flag on makes disable available and enable unavailable.
TEST(ReminderState, WritingOnMakesDisableAvailable) {
  QTemporaryDir dir;
  ContactSession s;
  s.adopt(ContactFile::open(dir.filePath("a.DAT")), dir.filePath("a.DAT"), "a", false, false);
  s.append(ContactRecord::fromFields({}, false));
  EXPECT_FALSE(s.bdayOffEnabled());
  s.append(ContactRecord::fromFields({}, true));
  EXPECT_TRUE(s.bdayOffEnabled());
  EXPECT_FALSE(s.bdayOnEnabled());
}

// Each call emits exactly one changed signal, and the signals arrive in call order from Opened
// through Closed.
TEST(ContactSessionState, EveryChangeIsAnnounced) {
  QTemporaryDir dir;
  ContactSession s;
  std::vector<ContactSession::Change> heard;
  QObject::connect(&s, &ContactSession::changed, [&](ContactSession::Change c) { heard.push_back(c); });
  s.adopt(ContactFile::open(dir.filePath("a.DAT")), dir.filePath("a.DAT"), "a", false, true);
  s.append(ContactRecord::fromFields({}, true));
  s.append(ContactRecord::fromFields({}, true));
  s.rewrite(1, ContactRecord::fromFields({}, true));
  s.remove(2);
  s.setReminderItems(true, false);
  s.close();
  using C = ContactSession::Change;
  EXPECT_EQ(heard, (std::vector<C>{C::Opened, C::Added, C::Added, C::Edited, C::Deleted, C::RemindersSwitched,
                                   C::Closed}));
}

// contacts() throws until a file is adopted. close() clears the path, title and current record,
// and it announces the reset to 0 through currentRecordChanged after the earlier 3.
TEST(ContactSessionState, CloseReturnsToNoFile) {
  QTemporaryDir dir;
  ContactSession s;
  EXPECT_THROW(s.contacts(), AppError);
  s.adopt(ContactFile::open(dir.filePath("a.DAT")), dir.filePath("a.DAT"), "a.DAT", false, true);
  std::vector<int> announced;
  QObject::connect(&s, &ContactSession::currentRecordChanged, [&](int n) { announced.push_back(n); });
  s.setCurrentRecord(3);
  EXPECT_NO_THROW(s.contacts());
  s.close();
  EXPECT_FALSE(s.isOpen());
  EXPECT_EQ(s.path(), "");
  EXPECT_EQ(s.title(), "");
  EXPECT_EQ(s.currentRecord(), 0);
  EXPECT_EQ(announced, (std::vector<int>{3, 0}));
  EXPECT_FALSE(s.bdayOffEnabled());
}
