// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova show: records of a contact file as their sixteen named fields.
#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "core/Text.h"
#include "core/ShownDates.h"

namespace {

// Each field of kContactFieldTable is printed on its own line: its member name padded to 10
// columns, then its value with control characters escaped. Only Birthdate goes through
// birthdateShown first.
void printRecord(const ContactSource& source, int n, QTextStream& out) {
  const ContactFields fields = source.contact(n).fields;
  out << "Record " << n << "\n";
  for (const ContactFieldInfo& f : kContactFieldTable)
    out << "  " << QString(f.member).leftJustified(10) << " " << text::escapedControls(f.field == Birthdate ? shown::birthdateShown(fields[f.field]) : fields[f.field]) << "\n";
}

}  // namespace

int cliShow(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliReporter report("show", err);
  // The command takes one or two positional words: the contact file, then an optional record
  // number.
  const CliArgs a(args, {{}, 1, 2, "needs a contact file and at most one record number", 1});
  if (!a.ok()) return report.refuse(a.error());
  const QStringList& words = a.positional();
  return runOnAddressBook(report, words[0], [&](const ContactSource& file) {
    const int count = file.count();
    // With no record number, records 1 to count are printed in order; a file with no records
    // prints nothing and still exits kExitOk.
    if (words.size() == 1) {
      for (int n = 1; n <= count; ++n) printRecord(file, n, out);
      return kExitOk;
    }
    // parseInt bounds the number to 1..count, so text, zero and numbers past the end are all
    // refused, naming the file. For example, "13" on a file of 12 gives "there is no record 13;
    // the file holds 12".
    const auto n = parseInt(words[1], 1, count);
    if (!n) return report.refuse(words[0], QString("there is no record %1; the file holds %2").arg(words[1]).arg(count));
    printRecord(file, *n, out);
    return kExitOk;
  });
}
