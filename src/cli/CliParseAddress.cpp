// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova parse-address: the parts the Add Contact command reads from typed label lines.
#include "capture/AddressParser.h"
#include "cli/CommandLine.h"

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
  if (args.isEmpty() || args.size() > 5) {
    err << "zentrova parse-address: needs one to five lines" << Qt::endl;
    return kExitRefused;
  }
  std::array<QString, 5> lines;
  for (qsizetype i = 0; i < args.size(); ++i) lines[size_t(i)] = args[i];
  const capture::ParsedAddress parsed = capture::parseTypedAddress(lines);
  if (parsed.refused) {
    err << "zentrova parse-address: " << capture::kLine1NeedsSpace << Qt::endl;
    return kExitRefused;
  }
  // What Add Contact would be filled with, so shortened parts are named.
  const capture::FittedAddress fitted = capture::fitAddressToFields(parsed.fields);
  for (const PartCaption& p : kParts) out << p.caption << fitted.fields[p.field] << "\n";
  if (!fitted.shortened.empty())
    err << "zentrova parse-address: shortened to fit: " << capture::shortenedNames(fitted.shortened) << Qt::endl;
  return kExitOk;
}
