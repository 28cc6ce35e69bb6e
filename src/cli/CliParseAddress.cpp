// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova parse-address: the parts the Add Contact command reads from typed label lines.
#include "capture/AddressParser.h"
#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/HomeCountry.h"

namespace {

struct PartCaption {
  const char* caption;
  ContactField field;
};

constexpr PartCaption kParts[] = {
    {"First name: ", FName}, {"Middle initial: ", MiddleInit}, {"Last name: ", LName}, {"Street 1: ", FStreet},
    {"Street 2: ", SStreet}, {"City: ", City},                 {"State: ", State},    {"Zip: ", Zip},
    {"Country: ", Country},
};

}  // namespace

int cliParseAddress(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliReporter report("parse-address", err);
  // No options: a line that begins with "--" follows "--".
  const CliArgs a(args, {{}, 1, 5, "needs one to five lines"});
  if (!a.ok()) return report.refuse(a.error());
  std::array<QString, 5> lines;
  for (qsizetype i = 0; i < a.positional().size(); ++i) lines[size_t(i)] = a.positional()[i];
  const capture::ParsedAddress parsed = capture::parseTypedAddress(lines, postal::savedHomeCountry());
  if (parsed.refused) return report.refuse(capture::kLine1NeedsSpace);
  // What Add Contact would be filled with, so shortened parts are named.
  const capture::FittedAddress fitted = capture::fitAddressToFields(parsed.fields);
  for (const PartCaption& p : kParts) out << p.caption << fitted.fields[p.field] << "\n";
  if (!fitted.shortened.empty()) report.note("shortened to fit: " + capture::shortenedNames(fitted.shortened));
  return kExitOk;
}
