// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ContactFiles.h"
#include "contacts/BirthdayCheck.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder holding Family.DAT, and a FakePlatform that records
// message boxes instead of showing them.
struct Birthdays : ::testing::Test {
  QTemporaryDir dir;
  // path is built from dir, so dir must be declared above it, because members are initialised in
  // declaration order.
  QString path = dir.filePath("Family.DAT");
  FakePlatform fake;

  // Joins whole records in the given order and writes them as the entire file, replacing anything
  // written before.
  void makeFile(const QList<QByteArray>& records) {
    QByteArray bytes;
    for (const auto& r : records) bytes += r;
    writeBytes(path, bytes);
  }
  // Opens the file afresh on every call and returns the texts in the order comingBirthdays yields
  // them, so one test can ask about several days.
  QStringList announced(const QDate& today) {
    auto f = ContactFile::open(path);
    QStringList out;
    for (const birthdays::ComingBirthday& b : birthdays::comingBirthdays(*f, today)) out << b.text;
    return out;
  }
};

using BirthdayWindow = Birthdays;
using ReminderCommands = Birthdays;

}  // namespace

// The window runs from the day after today to 15 days ahead: today's own birthday (03/01), the
// sixteenth day (03/17) and a date already past this year are all left out.
TEST_F(BirthdayWindow, OneToFifteenDaysAheadAreAnnounced) {
  makeFile({recordBytes("Today", "X", "03/01/1970"), recordBytes("One", "X", "03/02/1970"),
            recordBytes("Ten", "X", "03/10/1980"), recordBytes("Fifteen", "X", "03/16/1990"),
            recordBytes("Sixteen", "X", "03/17/1990"), recordBytes("Past", "X", "02/27/1990"),
            recordBytes("Noyear", "X", "03/04")});
  // The expected order follows the date, not the file: Noyear is last in the file but comes
  // second, and a birthdate without a year still counts.
  EXPECT_EQ(announced(QDate(2026, 3, 1)),
            QStringList({"One X has a birthday coming up on 03/02", "Noyear X has a birthday coming up on 03/04",
                         "Ten X has a birthday coming up on 03/10", "Fifteen X has a birthday coming up on 03/16"}));
}

// With today on 28 December, 31 December is 3 days ahead and 2 January is 5 days ahead across the
// year end, while 13 January is 16 days ahead and so falls outside.
TEST_F(BirthdayWindow, LateDecemberSeesEarlyJanuary) {
  makeFile({recordBytes("Newyear", "X", "01/02/1975"), recordBytes("Eve", "X", "12/31/1975"),
            recordBytes("Far", "X", "01/13/1975")});
  EXPECT_EQ(announced(QDate(2025, 12, 28)),
            QStringList({"Eve X has a birthday coming up on 12/31", "Newyear X has a birthday coming up on 01/02"}));
  EXPECT_EQ(announced(QDate(2025, 12, 29)).size(), 3);  // 13 January is 15 days ahead
}

// In a year without 29 February the birthday is announced as 02/28; in a leap year it keeps 02/29.
TEST_F(BirthdayWindow, TwentyNinthOfFebruary) {
  makeFile({recordBytes("Leap", "Day", "02/29/1996")});
  EXPECT_EQ(announced(QDate(2027, 2, 20)), QStringList({"Leap Day has a birthday coming up on 02/28"}));
  EXPECT_EQ(announced(QDate(2028, 2, 20)), QStringList({"Leap Day has a birthday coming up on 02/29"}));
  EXPECT_TRUE(announced(QDate(2027, 2, 28)).isEmpty());  // that is the day itself
}

// Each of the first four records has the eight birthdate characters at offset 226 overwritten with
// a value that makes no calendar date, and only the last, well-formed record may be announced.
TEST_F(BirthdayWindow, BirthdatesThatFormNoDateAreSkipped) {
  QByteArray badMonth = recordBytes("Bad", "Month");
  badMonth.replace(226, 8, "19801310");
  QByteArray letters = recordBytes("Bad", "Letters");
  letters.replace(226, 8, "1980ab05");
  QByteArray april31 = recordBytes("Bad", "Day");
  april31.replace(226, 8, "19800431");
  QByteArray spaced = recordBytes("Spaced", "Out");
  spaced.replace(226, 8, " 1980 03");  // spaces inside are removed: "198003" has no day
  makeFile({badMonth, letters, april31, spaced, recordBytes("Good", "One", "03/05/1980")});
  EXPECT_EQ(announced(QDate(2026, 3, 1)), QStringList({"Good One has a birthday coming up on 03/05"}));
}

// A record without a birthdate is never listed, and one with a birthdate is listed only when the
// flag argument of recordBytes is true.
TEST_F(BirthdayWindow, NoBirthdateOrFlagOffIsNeverAnnounced) {
  makeFile({recordBytes("None", "X"), recordBytes("Off", "X", "03/05/1980", false),
            recordBytes("On", "X", "03/05/1980", true)});
  EXPECT_EQ(announced(QDate(2026, 3, 1)), QStringList({"On X has a birthday coming up on 03/05"}));
}

// The records are written with the flag off, so only the enable item starts available.
TEST_F(ReminderCommands, EnableWritesOneIntoEveryRecordAndSwapsTheItems) {
  makeFile({recordBytes("A", "X", {}, false), recordBytes("B", "X", {}, false), recordBytes("C", "X", {}, false)});
  ContactSession s;
  auto file = ContactFile::open(path);
  const ReminderItems items = birthdays::reminderItemsOf(*file);
  s.adopt(std::move(file), path, "Friends", items.onEnabled, items.offEnabled);
  EXPECT_TRUE(s.bdayOnEnabled());
  EXPECT_FALSE(s.bdayOffEnabled());
  // The command sets byte 397 of all three records to '1', shows exactly one information message,
  // and swaps which of the two items is available.
  birthdays::mnuFileBdayOn_Click(s, fake);
  const QByteArray b = fileBytes(path);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(recordOf(b, n)[397], '1') << n;
  EXPECT_EQ(recordOf(b, 2), recordBytes("B", "X", {}, true));  // nothing else changed
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "Birthday Reminders have been turned on.");
  EXPECT_EQ(fake.messages[0].title, "Birthday reminders enabled");
  EXPECT_EQ(fake.messages[0].icon(), mb::Information);
  EXPECT_FALSE(s.bdayOnEnabled());
  EXPECT_TRUE(s.bdayOffEnabled());
}

// recordBytes without a flag argument makes records whose flag is on, so here only the disable
// item starts available.
TEST_F(ReminderCommands, DisableWritesZeroIntoEveryRecordAndSwapsTheItems) {
  makeFile({recordBytes("A", "X"), recordBytes("B", "X")});
  ContactSession s;
  auto file = ContactFile::open(path);
  const ReminderItems items = birthdays::reminderItemsOf(*file);
  s.adopt(std::move(file), path, "Friends", items.onEnabled, items.offEnabled);
  EXPECT_FALSE(s.bdayOnEnabled());
  EXPECT_TRUE(s.bdayOffEnabled());
  birthdays::mnuFileBdayOff_Click(s, fake);
  const QByteArray b = fileBytes(path);
  EXPECT_EQ(recordOf(b, 1)[397], '0');
  EXPECT_EQ(recordOf(b, 2)[397], '0');
  EXPECT_EQ(fake.messageTitles(), QStringList({"Birthday reminders disabled"}));
  EXPECT_EQ(fake.messages[0].text, "Birthday Reminders have been turned off.");
  EXPECT_TRUE(s.bdayOnEnabled());
  EXPECT_FALSE(s.bdayOffEnabled());
  // Besides swapping the items, disabling also makes the session report that reminders are off.
  EXPECT_FALSE(s.reminderOn());
}

// No makeFile, so the open creates an empty file. adopt is given true for both items, and
// setReminderItems then replaces them with what the empty file yields, which is false for both.
TEST_F(ReminderCommands, EmptyFileLeavesBothItemsUnavailable) {
  ContactSession s;
  auto file = ContactFile::open(path);
  const ReminderItems items = birthdays::reminderItemsOf(*file);
  s.adopt(std::move(file), path, "Friends", true, true);
  s.setReminderItems(items.onEnabled, items.offEnabled);
  EXPECT_FALSE(s.bdayOnEnabled());
  EXPECT_FALSE(s.bdayOffEnabled());
  EXPECT_TRUE(s.reminderOn());  // the first contact added will switch them on
}
