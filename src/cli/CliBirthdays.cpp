// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova birthdays: the reminders opening a contact file would show, one per line.
#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/BirthdayCheck.h"
#include "contacts/ContactFile.h"
#include "core/Text.h"

#include <QDate>

namespace {

constexpr CliOption kOptions[] = {{"--today", OptionKind::Value, "a date as YYYY-MM-DD"}};

}  // namespace

int cliBirthdays(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliReporter report("birthdays", err);
  const CliArgs a(args, {kOptions, 1, 1, "needs one contact file", 1});
  if (!a.ok()) return report.refuse(a.error());
  QDate today = QDate::currentDate();
  if (const auto given = a.value("--today")) {
    today = QDate::fromString(*given, Qt::ISODate);
    if (!today.isValid()) return report.refuse("--today takes a date as YYYY-MM-DD, not \"" + *given + "\"");
  }
  return runOnAddressBook(report, a.positional()[0], [&](const ContactSource& source) {
    // What the window lists, in its order: soonest first.
    for (const birthdays::ComingBirthday& b : birthdays::comingBirthdays(source, today))
      out << text::escapedControls(b.text) << "\n";
    return kExitOk;
  });
}
