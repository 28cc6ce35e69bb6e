// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova show: records of a contact file as their sixteen named fields.
#include "cli/CliArgs.h"
#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "core/ShownDates.h"

namespace {

void printRecord(const ContactFile& file, int n, QTextStream& out) {
  const ContactFields fields = file.read(n).fields();
  out << "Record " << n << "\n";
  for (const ContactFieldInfo& f : kContactFieldTable)
    out << "  " << QString(f.member).leftJustified(10) << " "
        << escapedControls(f.field == Birthdate ? shown::birthdateShown(fields[f.field]) : fields[f.field]) << "\n";
}

}  // namespace

int cliShow(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliArgs a(args, {}, {});
  const QStringList& words = a.positional();
  if (!a.ok() || words.isEmpty() || words.size() > 2) {
    err << "zentrova show: " << (a.ok() ? QString("needs a contact file and at most one record number") : a.error())
        << Qt::endl;
    return kExitRefused;
  }
  return runOnContactFile("show", words[0], err, [&](const ContactFile& file) {
    const int count = file.recordCount();
    if (words.size() == 1) {
      for (int n = 1; n <= count; ++n) printRecord(file, n, out);
      return kExitOk;
    }
    const auto n = parseInt(words[1], 1, count);
    if (!n) {
      err << "zentrova show: there is no record " << words[1] << "; the file holds " << count << Qt::endl;
      return kExitRefused;
    }
    printRecord(file, *n, out);
    return kExitOk;
  });
}
