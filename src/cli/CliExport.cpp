// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova export: every contact of a contact file (or of a vCard or CSV file) into an export
// file, as the Export Contacts window writes it.
#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/ContactSource.h"
#include "core/ProgramFolder.h"
#include "exchange/ContactExport.h"

#include <QDir>

namespace {

// When --folder is not given, the export is written to programFolder().
constexpr CliOption kOptions[] = {{"--csv"}, {"--txt"}, {"--vcf"},
                                  {"--folder", OptionKind::Value, "a folder", false, true},
                                  {"--encoding", OptionKind::Value, "utf-8 or windows-1252"}};

}  // namespace

int cliExport(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliReporter report("export", err);
  const CliArgs a(args, {kOptions, 1, 1, "needs a contact file and one of --csv, --txt and --vcf", 1});
  if (!a.ok()) return report.refuse(a.error());
  // The booleans add up to the number of format flags given, so giving none, two or three is
  // refused and exactly one format reaches the writer.
  if (a.has("--csv") + a.has("--txt") + a.has("--vcf") != 1)
    return report.refuse("needs a contact file and one of --csv, --txt and --vcf");
  // The name is lowercased before it is compared, so UTF-8 and Windows-1252 are also accepted.
  // Without --encoding it is utf-8.
  const QString encodingName = a.value("--encoding").value_or("utf-8").toLower();
  if (encodingName != "utf-8" && encodingName != "windows-1252")
    return report.refuse("--encoding takes utf-8 or windows-1252, not \"" + encodingName + "\"");
  const ExportEncoding encoding = encodingName == "utf-8" ? ExportEncoding::Utf8 : ExportEncoding::Windows1252;
  // Exactly one flag is set by this point, so --csv gives Csv, --txt gives Text and anything else
  // gives VCard.
  const ExportFormat format = a.has("--csv") ? ExportFormat::Csv : a.has("--txt") ? ExportFormat::Text : ExportFormat::VCard;
  const QString path = a.positional()[0];
  return runOnAddressBook(report, path, [&](const ContactSource& source) {
    // The base name comes from the input path and names both the written file and the completion
    // message.
    const QString base = exportBaseName(path);
    const ExportResult r = exportContacts(source, format, a.value("--folder").value_or(programFolder()), base, encoding);
    // When nothing is written, the no-contacts title and text go to err with a refused exit code.
    // Otherwise out gets the completion text and then the path with native separators.
    if (!r.written) {
      err << kNoContactsTitle << ": " << kNoContactsText << Qt::endl;
      return kExitRefused;
    }
    out << exportCompletionText(format, base) << "\n" << QDir::toNativeSeparators(r.path) << "\n";
    return kExitOk;
  });
}
