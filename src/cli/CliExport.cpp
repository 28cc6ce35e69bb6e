// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova export: every contact of a contact file into an export file, as the Export
// Contacts window writes it.
#include "cli/CliArgs.h"
#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "core/ProgramFolder.h"
#include "exchange/ContactExport.h"

#include <QDir>

int cliExport(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliArgs a(args, {"--folder", "--encoding"}, {"--csv", "--txt", "--vcf"});
  const int formats = a.has("--csv") + a.has("--txt") + a.has("--vcf");
  if (!a.ok() || a.positional().size() != 1 || formats != 1) {
    err << "zentrova export: "
        << (a.ok() ? QString("needs a contact file and one of --csv, --txt and --vcf") : a.error()) << Qt::endl;
    return kExitRefused;
  }
  const QString encodingName = a.value("--encoding").value_or("utf-8").toLower();
  if (encodingName != "utf-8" && encodingName != "windows-1252") {
    err << "zentrova export: --encoding takes utf-8 or windows-1252" << Qt::endl;
    return kExitRefused;
  }
  const ExportEncoding encoding = encodingName == "utf-8" ? ExportEncoding::Utf8 : ExportEncoding::Windows1252;
  const ExportFormat format = a.has("--csv") ? ExportFormat::Csv : a.has("--txt") ? ExportFormat::Text : ExportFormat::VCard;
  const QString path = a.positional()[0];
  return runOnContactFile("export", path, err, [&](const ContactFile& file) {
    const QString base = exportBaseName(path);
    const ExportResult r = exportContacts(file, format, a.value("--folder").value_or(programFolder()), base, encoding);
    if (!r.written) {
      err << kNoContactsTitle << ": " << kNoContactsText << Qt::endl;
      return kExitRefused;
    }
    out << exportCompletionText(format, base) << "\n" << QDir::toNativeSeparators(r.path) << "\n";
    return kExitOk;
  });
}
