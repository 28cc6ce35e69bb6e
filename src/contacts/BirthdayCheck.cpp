// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/BirthdayCheck.h"

#include "core/Platform.h"
#include "core/ShownDates.h"
#include "core/Text.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "contacts/OtherChanges.h"

#include <algorithm>

namespace birthdays {
namespace {

// A birthdate's month and day without its year; zero in either means it was never read.
struct MonthDay {
  int month = 0, day = 0;
};

// Two ASCII digits, or -1.
int twoDigits(const QString& s) {
  if (s.size() != 2 || s[0] < u'0' || s[0] > u'9' || s[1] < u'0' || s[1] > u'9') return -1;
  return (s[0].unicode() - u'0') * 10 + (s[1].unicode() - u'0');
}

// Month and day of a MM/DD/YYYY birthdate, if they can form a date in some year.
std::optional<MonthDay> monthDayOf(const Contact& contact) {
  const QString shown = text::trim(contact[Birthdate]);
  if (shown.isEmpty()) return std::nullopt;
  // Positions are counted from 1, so for "02/29/1980" the month comes from characters 1 and 2 and
  // the day from characters 4 and 5, giving month 2, day 29.
  const MonthDay md{twoDigits(text::left(shown, 2)), twoDigits(text::mid(shown, 4, 2))};
  // The year 2000 is a leap year, so 29 February passes here, while an entry such as "04/31" fails
  // because April has 30 days.
  if (md.month < 1 || md.month > 12 || md.day < 1 || md.day > QDate(2000, md.month, 1).daysInMonth())
    return std::nullopt;
  return md;
}

QDate birthdayIn(int year, const MonthDay& md) {
  // The day is clamped to the month's length in that year: a 29 February birthday in 2023 becomes
  // 28 February 2023.
  return QDate(year, md.month, std::min(md.day, QDate(year, md.month, 1).daysInMonth()));
}

// Rewrites every record's flag, says so, and leaves available the command that undoes it.
void switchReminders(ContactSession& session, Platform& platform, bool on) {
  // If the user declines, no flag, message or menu item changes.
  if (!confirmOverOtherChanges(session, platform)) return;
  // Every flag or none: a file with mixed flags would announce some birthdays and not others.
  session.setReminders(on);
  platform.messageBox(on ? QT_TRANSLATE_NOOP("Messages", "Birthday Reminders have been turned on.") : QT_TRANSLATE_NOOP("Messages", "Birthday Reminders have been turned off."),
                      mb::OK + mb::Information, on ? QT_TRANSLATE_NOOP("Messages", "Birthday reminders enabled") : QT_TRANSLATE_NOOP("Messages", "Birthday reminders disabled"));
  // After switching on, only the item that switches off stays enabled, and the other way round;
  // this is the same pairing reminderItemsOf gives from record 1's flag.
  session.setReminderItems(!on, on);
}

}  // namespace

std::optional<QDate> upcomingBirthday(const Contact& contact, const QDate& today) {
  const auto md = monthDayOf(contact);
  if (!md) return std::nullopt;
  // Looking into next year too, so late December sees early January.
  QDate next = birthdayIn(today.year(), *md);
  // A birthday today moves to next year, which puts it beyond the window. For example, on 28
  // December a 5 January birthday has passed this year, so next year's falls 8 days ahead.
  if (next <= today) next = birthdayIn(today.year() + 1, *md);
  const qint64 days = today.daysTo(next);
  if (days < 1 || days > kDaysAhead) return std::nullopt;
  return next;
}

QString announcementText(const Contact& contact, const QDate& birthday) {
  return text::trim(contact[FName]) + " " + text::trim(contact[LName]) +
         " has a birthday coming up on " + shown::monthDay(birthday);
}

std::vector<ComingBirthday> comingBirthdays(const ContactSource& source, const QDate& today) {
  std::vector<ComingBirthday> coming;
  const int count = source.count();
  // Records are numbered from 1 through count.
  for (int n = 1; n <= count; ++n) {
    const Contact r = source.contact(n);
    if (!r.reminderOn) continue;
    if (const auto birthday = upcomingBirthday(r, today))
      coming.push_back({text::trim(r[FName]) + " " + text::trim(r[LName]),
                        *birthday, int(today.daysTo(*birthday)), announcementText(r, *birthday)});
  }
  // A stable sort keeps file order among contacts sharing a date.
  std::stable_sort(coming.begin(), coming.end(),
                   [](const ComingBirthday& a, const ComingBirthday& b) { return a.date < b.date; });
  return coming;
}

ReminderItems reminderItemsOf(const ContactSource& source) {
  if (source.count() == 0) return {false, false};
  // Only record 1 is read, since switchReminders sets every record's flag together.
  const bool on = source.contact(1).reminderOn;
  return {!on, on};
}

void mnuFileBdayOn_Click(ContactSession& session, Platform& platform) { switchReminders(session, platform, true); }

void mnuFileBdayOff_Click(ContactSession& session, Platform& platform) { switchReminders(session, platform, false); }

}  // namespace birthdays
