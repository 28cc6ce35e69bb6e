// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova list: the rows the contact list window would show for a search and sort.
#include "cli/CliListOptions.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "core/Text.h"

namespace {

constexpr CliOption kOptions[] = {kSearchOption, kSortOption};

}  // namespace

int cliList(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliReporter report("list", err);
  const auto command = readListCommand(args, kOptions, report);
  if (!command) return kExitRefused;
  return runOnContactList(report, *command, [&](const ContactSource&, const std::vector<ListEntry>& rows) {
    for (const ListEntry& row : rows) out << text::escapedControls(shownListRow(row), true) << "\n";
    out << "Contacts Found = " << rows.size() << Qt::endl;
    return kExitOk;
  });
}
