// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova import: the contacts of a CSV or vCard file appended to a contact file, as the
// Import Contacts window appends them.
#include "cli/CliArgs.h"
#include "cli/CliPlatform.h"
#include "cli/CommandLine.h"
#include "contacts/BirthdayCheck.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "exchange/ContactImport.h"

#include "core/FileNames.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reminder state the imported records carry: the file's own, or the one asked for.
std::optional<ReminderItems> reminderItems(const CliArgs& a, const ContactFile& file) {
  const auto asked = a.value("--reminders");
  if (!asked) return birthdays::reminderItemsOf(file);
  if (*asked == "on") return ReminderItems{false, true};
  if (*asked == "off") return ReminderItems{true, false};
  return std::nullopt;
}

// The whole report beside what the command prints: every entry of every list.
bool writeReport(const QString& path, const ImportResult& r, QTextStream& err) {
  QFile file(path);
  const QByteArray text = (completionText(r, -1) + "\n").toUtf8();
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush())
    return true;
  err << "zentrova import: " << path << ": the report could not be written: " << file.errorString() << Qt::endl;
  return false;
}

int report(const ImportResult& r, const QString& input, QTextStream& out, QTextStream& err) {
  switch (r.outcome) {
    case ImportResult::Outcome::NoLayout:
      err << "zentrova import: " << input
          << ": the header line fits none of the known layouts and names no column to import; nothing was imported"
          << Qt::endl;
      return kExitRefused;
    case ImportResult::Outcome::NotCompatible:
      err << kNotCompatibleTitle << ": " << kNotCompatibleText << Qt::endl;
      return kExitRefused;
    case ImportResult::Outcome::Imported:
    case ImportResult::Outcome::Cancelled:
      out << completionText(r).replace("\n\n", "\n") << "\n";
      return kExitOk;
  }
  return kExitFailure;
}

}  // namespace

int cliImport(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliArgs a(args, {"--reminders", "--report"}, {"--progress"});
  if (!a.ok() || a.positional().size() != 2) {
    err << "zentrova import: " << (a.ok() ? QString("needs a contact file and a file to import") : a.error())
        << Qt::endl;
    return kExitRefused;
  }
  const QString data = a.positional()[0], input = a.positional()[1];
  if (const auto asked = a.value("--reminders"); asked && *asked != "on" && *asked != "off") {
    err << "zentrova import: --reminders takes on or off" << Qt::endl;
    return kExitRefused;
  }
  // A data file this import creates goes again when nothing comes into it.
  struct stat before {};
  const bool existed = ::lstat(nativeFileName(data).constData(), &before) == 0;
  int code = kExitFailure;
  try {
    ContactSession session;
    auto file = ContactFile::open(data);
    const qint64 tail = file->incompleteTailBytes();
    const auto items = reminderItems(a, *file);
    session.adopt(std::move(file), data, QFileInfo(data).completeBaseName(), items->onEnabled, items->offEnabled);
    CliPlatform platform(err);
    platform.setShowProgress(a.has("--progress"));
    const ImportResult result = importContacts(session, platform, input);
    code = report(result, input, out, err);
    if (const auto reportPath = a.value("--report"); reportPath && code == kExitOk && !writeReport(*reportPath, result, err))
      code = kExitFailure;
    if (const QString copy = session.file()->lastBackup(); !copy.isEmpty())
      err << "zentrova import: " << data << ": cut off the last " << tail
          << " bytes (an incomplete contact); the whole file was copied to " << copy << " first" << Qt::endl;
    if (!existed && session.file()->recordCount() == 0) ::unlink(nativeFileName(data).constData());
    return code;
  } catch (const ContactFileRefused& refused) {
    err << "zentrova import: " << refused.description << Qt::endl;
    code = kExitRefused;
  } catch (const AppError& e) {
    err << "zentrova import: " << e.description << " (error " << e.number << ")" << Qt::endl;
  }
  struct stat after {};
  if (!existed && ::lstat(nativeFileName(data).constData(), &after) == 0 && after.st_size == 0)
    ::unlink(nativeFileName(data).constData());
  return code;
}
