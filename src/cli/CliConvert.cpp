// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova convert: the contacts of any address book written into a new contact file or a new
// vCard file. It never writes over a file: the new one is made whole beside its name and
// given that name only while the name is still free.
#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "core/FileNames.h"
#include "core/InputFiles.h"
#include "core/OutputFile.h"
#include "exchange/AddressBooks.h"
#include "exchange/ContactConversion.h"

#include "core/AppError.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr CliOption kOptions[] = {{.name = "--report",
                                   .kind = OptionKind::Value,
                                   .takes = "a file name",
                                   .fileName = true,
                                   .output = true}};

QString writtenText(int contacts, const QString& path) {
  return QString("%1 contacts written to %2").arg(contacts).arg(QDir::toNativeSeparators(path));
}

// Says what was written on standard output (`shown`) and, asked for, in the report file
// (`whole`, every entry of every list).
int tell(const QString& shown, const QString& whole, QTextStream& out, OutputFile* reportFile, const CliReporter& report) {
  out << QString(shown).replace("\n\n", "\n") << "\n";
  if (!reportFile) return kExitOk;
  return report.guarded(reportFile->target(), [&] {
    reportFile->write((whole + "\n").toUtf8());
    reportFile->commit();
    return kExitOk;
  });
}

// A vCard or CSV file into a contact file, as the import reads it.
int importInto(const QString& in, const QString& target, QTextStream& out, const CliReporter& report, OutputFile* reportFile) {
  return report.guarded(in, [&] {
    OutputFile file("The contacts file", target, OutputFile::Staging::Unnamed, OutputFile::Existing::Refuse);
    const ImportResult r = writeImportedRecords(in, file);
    if (r.outcome == ImportResult::Outcome::NoLayout)
      return report.refuse(in, "the header line fits none of the known layouts and names no column to read; nothing was written");
    if (r.outcome == ImportResult::Outcome::NotCompatible) {
      report.stream() << kNotCompatibleTitle << ": " << kNotCompatibleText << Qt::endl;
      return kExitRefused;
    }
    file.commit();
    const QString written = "\n\n" + writtenText(r.imported, target);
    return tell(completionText(r) + written, completionText(r, -1) + written, out, reportFile, report);
  });
}

// A vCard file into a vCard file: its bytes as they are, so every card and every property
// the program does not read (photos, groups, X- properties) comes along.
void copyBytes(const QString& in, OutputFile& file) {
  QFile source(in);
  if (!source.open(QIODevice::ReadOnly)) throw AppError{Err::PathFileAccess};
  QByteArray chunk;
  while (!(chunk = source.read(1 << 20)).isEmpty()) file.write(chunk);
  if (source.error() != QFileDevice::NoError) throw AppError{Err::DeviceIO};
}

}  // namespace

int cliConvert(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliReporter report("convert", err);
  const CliArgs a(args, {kOptions, 2, 2, "needs a contacts file to read and a .DAT or .vcf file to write", 2});
  if (!a.ok()) return report.refuse(a.error());
  const QString in = a.positional()[0], target = a.positional()[1];
  const std::optional<ConvertTarget> kind = convertTargetOf(target);
  if (!kind)
    return report.refuse(target, "the file to write must end in .DAT (a contacts file) or .vcf (a vCard file); nothing was written");
  if (files::sameFile(in, target)) return report.refuse(target, "it is the input " + in + " itself; nothing was written");
  if (struct stat s {}; ::lstat(nativeFileName(target).constData(), &s) == 0)
    return report.refuse(target, "it exists already; convert writes a new file and replaces none; nothing was written");
  // A report that cannot be written (a folder, a pipe, no rights) is said before anything is.
  std::unique_ptr<OutputFile> reportFile;
  if (const auto path = a.value("--report")) {
    const int code = report.guarded(*path, [&] {
      reportFile = std::make_unique<OutputFile>("The convert report", *path);
      return kExitOk;
    });
    if (code != kExitOk) return code;
  }
  AddressBookKind source = AddressBookKind::ContactFile;
  if (const int code = report.guarded(in, [&] {
        source = addressBookKind(in);
        return kExitOk;
      });
      code != kExitOk)
    return code;
  if (*kind == ConvertTarget::ContactFile && source != AddressBookKind::ContactFile)
    return importInto(in, target, out, report, reportFile.get());
  return runOnAddressBook(report, in, [&](const ContactSource& contacts) {
    OutputFile file(*kind == ConvertTarget::VCard ? "The vCard file" : "The contacts file", target,
                    OutputFile::Staging::Unnamed, OutputFile::Existing::Refuse);
    // Only a contact file comes this way into a contact file: its records are copied as they are.
    int written = contacts.count();
    if (*kind == ConvertTarget::VCard && source == AddressBookKind::VCard)
      copyBytes(in, file);
    else
      written = *kind == ConvertTarget::VCard ? writeVCards(contacts, file)
                                              : writeRecords(dynamic_cast<const ContactFile&>(contacts), file);
    file.commit();
    if (const int left = contacts.count() - written; left > 0)
      report.warn(QString("%1 contact(s) marked deleted by a delete cut short left out").arg(left));
    return tell(writtenText(written, target), writtenText(written, target), out, reportFile.get(), report);
  });
}
