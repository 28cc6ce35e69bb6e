// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the list commands share: a contact file, the list window's search and sort given as
// options, and the list it would show.
#include "cli/CliArgs.h"
#include "list/ContactList.h"

#include <QTextStream>
#include <functional>
#include <optional>

class ContactFile;

struct ListCommand {
  CliArgs args;          // the remaining options and the data file
  ListCriteria criteria;  // --search FIELD TEXT, --sort first|last
};

// Reads [--search FIELD TEXT] [--sort first|last] and the options in valued/flags. On a
// mistake, says so on err (with `needs` when the data file is missing) and returns nothing.
std::optional<ListCommand> readListCommand(const char* command, const QStringList& args, const QSet<QString>& valued,
                                           const QSet<QString>& flags, QTextStream& err);

// Opens the data file read-only and loads the list; body gets the file and the rows. A record
// that cannot be read ends the command with exit code 1.
int runOnContactList(const char* command, const ListCommand& c, QTextStream& err,
                     const std::function<int(const ContactFile&, const std::vector<ListEntry>&)>& body);

// "--pdf OUT.pdf [--copies N]": the PDF path and copies, or nothing after saying what is missing.
struct PdfOptions {
  QString path;
  int copies = 1;
};
std::optional<PdfOptions> readPdfOptions(const char* command, const CliArgs& a, QTextStream& err);
