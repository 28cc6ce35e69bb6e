// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova import: the contacts of a CSV or vCard file appended to a contact file, as the
// Import Contacts window appends them.
#include "cli/CliArgs.h"
#include "cli/CliPlatform.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/BirthdayCheck.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "exchange/ContactImport.h"

#include "core/FileNames.h"
#include "core/InputFiles.h"
#include "core/OutputFile.h"

#include <QFileInfo>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr CliOption kOptions[] = {{"--reminders", OptionKind::Value, "on or off"},
                                  {.name = "--report",
                                   .kind = OptionKind::Value,
                                   .takes = "a file name",
                                   .fileName = true,
                                   .output = true},
                                  kProgressOption};

// The reminder state the imported records carry: the file's own, or the one asked for.
ReminderItems reminderItems(const CliArgs& a, const ContactFile& file) {
  const auto asked = a.value("--reminders");
  if (!asked) return birthdays::reminderItemsOf(file);
  return *asked == "on" ? ReminderItems{false, true} : ReminderItems{true, false};
}

// The whole report beside what the command prints: every entry of every list. Written as
// every output is, so a full disk leaves an earlier report as it was.
void writeReport(OutputFile& file, const ImportResult& r) {
  file.write((completionText(r, -1) + "\n").toUtf8());
  file.commit();
}

int said(const ImportResult& r, const QString& input, QTextStream& out, const CliReporter& report) {
  switch (r.outcome) {
    case ImportResult::Outcome::NoLayout:
      return report.refuse(
          input, "the header line fits none of the known layouts and names no column to import; nothing was imported");
    case ImportResult::Outcome::NotCompatible:
      report.stream() << kNotCompatibleTitle << ": " << kNotCompatibleText << Qt::endl;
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
  const CliReporter report("import", err);
  const CliArgs a(args, {kOptions, 2, 2, "needs a contact file and a file to import", 2});
  if (!a.ok()) return report.refuse(a.error());
  const QString data = a.positional()[0], input = a.positional()[1];
  if (files::sameFile(data, input))
    return report.refuse(input, "it is the contact file " + data + " itself; nothing was imported");
  if (const auto asked = a.value("--reminders"); asked && *asked != "on" && *asked != "off")
    return report.refuse("--reminders takes on or off, not \"" + *asked + "\"");
  // An input that cannot be read is said before the contact file is opened (or created).
  if (const int code = report.guarded(input, [&] { checkReadable(input); return kExitOk; }); code != kExitOk)
    return code;
  // So is a report that cannot be written (a pipe, a folder, no rights): nothing is imported.
  std::unique_ptr<OutputFile> reportFile;
  if (const auto path = a.value("--report")) {
    const int code = report.guarded(*path, [&] {
      reportFile = std::make_unique<OutputFile>("The import report", *path);
      return kExitOk;
    });
    if (code != kExitOk) return code;
  }
  // A data file this import creates goes again when nothing comes into it.
  struct stat before {};
  const bool existed = ::lstat(nativeFileName(data).constData(), &before) == 0;
  int code = kExitFailure;
  try {
    ContactSession session;
    auto file = ContactFile::open(data);
    for (const ContactFile::Note& note : file->openingNotes()) report.warn(note.text);
    const qint64 tail = file->incompleteTailBytes();
    const ReminderItems items = reminderItems(a, *file);
    session.adopt(std::move(file), data, QFileInfo(data).completeBaseName(), items.onEnabled, items.offEnabled);
    CliPlatform platform(err);
    platform.setShowProgress(a.has("--progress"));
    const ImportResult result = importContacts(session, platform, input);
    code = said(result, input, out, report);
    if (reportFile && code == kExitOk)
      code = report.guarded(reportFile->target(), [&] {
        writeReport(*reportFile, result);
        return kExitOk;
      });
    if (const QString copy = session.file()->lastBackup(); !copy.isEmpty())
      report.note(data, QString("cut off the last %1 bytes (an incomplete contact); the whole file was copied to %2 first")
                            .arg(tail)
                            .arg(copy));
    if (!existed && session.file()->recordCount() == 0) ::unlink(nativeFileName(data).constData());
    return code;
  } catch (const AppError& e) {
    // Only the input can come to an end too soon; any other failure is the contact file's.
    code = report.error(e.is(Err::InputPastEnd) ? input : data);
  } catch (...) {
    code = report.error(data);
  }
  struct stat after {};
  if (!existed && ::lstat(nativeFileName(data).constData(), &after) == 0 && after.st_size == 0)
    ::unlink(nativeFileName(data).constData());
  return code;
}
