// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Birthday reminders: the check that announces coming birthdays when a file is opened, and
// the two menu commands that switch reminders on or off for a whole file.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class ContactSource;
struct Contact;
class Platform;
class ContactSession;

struct ReminderItems {
  bool onEnabled = false, offEnabled = false;
};

namespace birthdays {

inline constexpr int kDaysAhead = 15;

// This contact's next birthday 1 to 15 days after today, or nothing: no birthdate, a
// birthdate that forms no month and day, or a birthday further away (or today). A 29
// February birthday falls on 28 February in years without that day.
std::optional<QDate> upcomingBirthday(const Contact& contact, const QDate& today);

// "Ann Lee has a birthday coming up on 04/10".
QString announcementText(const Contact& contact, const QDate& birthday);

// A contact whose birthday is coming, as the reminder list shows it.
struct ComingBirthday {
  QString name;  // "Ann Lee"
  QDate date;    // the next birthday
  int daysAhead = 0;
  QString text;  // the announcement
};

// The check run after File > Open (and by the birthdays command): every contact with reminders
// on whose birthday is 1 to 15 days ahead, soonest first (equal days in file order).
std::vector<ComingBirthday> comingBirthdays(const ContactSource& source, const QDate& today);

// The two reminder items for a file just opened: both disabled for an empty file, else as
// record 1's flag says.
ReminderItems reminderItemsOf(const ContactSource& source);

// Enable / Disable Birthday Reminders: rewrite every record's flag, say so, swap the items.
void mnuFileBdayOn_Click(ContactSession& session, Platform& platform);
void mnuFileBdayOff_Click(ContactSession& session, Platform& platform);

}  // namespace birthdays
