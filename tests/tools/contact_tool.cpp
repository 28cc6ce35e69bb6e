// SPDX-License-Identifier: GPL-3.0-or-later
// Changes a contact file from the command line, for tests that run the change in a process
// of its own (on a full disk). Exit code: 0 done, else the error number raised.
//   contact_tool append FILE FIRST LAST | save FILE N FIRST LAST | reminders FILE on|off | delete FILE N
#include "contacts/ContactFile.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  if (a.size() < 2) return 2;
  auto person = [](const QString& first, const QString& last) {
    ContactFields f;
    f[FName] = first;
    f[LName] = last;
    return ContactRecord::fromFields(f, true);
  };
  try {
    auto file = ContactFile::open(a[1]);
    if (a[0] == "append" && a.size() == 4) file->append(person(a[2], a[3]));
    else if (a[0] == "save" && a.size() == 5) file->write(a[2].toInt(), person(a[3], a[4]));
    else if (a[0] == "reminders" && a.size() == 3) file->setReminderFlags(a[2] == "on");
    else if (a[0] == "delete" && a.size() == 3) file->deleteRecord(a[2].toInt());
    else return 2;
  } catch (const ContactFileRefused& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.description));
    return 3;
  } catch (const AppError& e) {
    std::fprintf(stderr, "%d %s\n", e.number, qPrintable(e.description));
    return e.number;
  }
  return 0;
}
