// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova list: the rows the contact list window would show for a search and sort.
#include "cli/CliListOptions.h"
#include "cli/CommandLine.h"

int cliList(const QStringList& args, QTextStream& out, QTextStream& err) {
  const auto command = readListCommand("list", args, {}, {}, err);
  if (!command) return kExitRefused;
  return runOnContactList("list", *command, err, [&](const ContactFile&, const std::vector<ListEntry>& rows) {
    for (const ListEntry& row : rows) out << escapedControls(row.text, true) << "\n";
    out << "Contacts Found = " << rows.size() << Qt::endl;
    return kExitOk;
  });
}
