// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova birthdays: the reminders opening a contact file would show, one per line.
#include "cli/CliArgs.h"
#include "cli/CommandLine.h"
#include "contacts/BirthdayCheck.h"
#include "contacts/ContactFile.h"

#include <QDate>

int cliBirthdays(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliArgs a(args, {"--today"}, {});
  if (!a.ok() || a.positional().size() != 1) {
    err << "zentrova birthdays: " << (a.ok() ? QString("needs one contact file") : a.error()) << Qt::endl;
    return kExitRefused;
  }
  QDate today = QDate::currentDate();
  if (const auto given = a.value("--today")) {
    today = QDate::fromString(*given, Qt::ISODate);
    if (!today.isValid()) {
      err << "zentrova birthdays: --today takes a date as YYYY-MM-DD" << Qt::endl;
      return kExitRefused;
    }
  }
  return runOnContactFile("birthdays", a.positional()[0], err, [&](const ContactFile& file) {
    // What the window lists, in its order: soonest first.
    for (const birthdays::ComingBirthday& b : birthdays::comingBirthdays(file, today))
      out << escapedControls(b.text) << "\n";
    return kExitOk;
  });
}
