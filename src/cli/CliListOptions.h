// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the list commands share: a contact file, the list window's search and sort given as
// options, and the list it would show.
#include "cli/CliArgs.h"
#include "list/ContactList.h"
#include "printing/JobResult.h"

#include <QTextStream>

#include <functional>
#include <optional>

class CliPlatform;
class CliReporter;
class ContactSource;
class PrintDevice;
struct PdfOutput;

struct ListCommand {
  CliArgs args;           // the options and the data file
  ListCriteria criteria;  // --search FIELD TEXT, --sort first|last
};

// Reads the words against the command's `options` (which include kSearchOption and
// kSortOption) and one data file. On a mistake, says so on `report` and returns nothing.
std::optional<ListCommand> readListCommand(const QStringList& args, std::span<const CliOption> options,
                                           const CliReporter& report);

// Opens the address book read-only (a contact file, or a vCard or CSV file, every value whole)
// and loads the list; body gets the source and the rows. Whatever fails is said on `report`.
int runOnContactList(const CliReporter& report, const ListCommand& c,
                     const std::function<int(const ContactSource&, const std::vector<ListEntry>&)>& body);

// The list print commands' run: the list loaded, a platform writing `pdf` (and reporting
// progress with --progress), its print device; `print` gets them with the rows' records.
int printFromContactList(const CliReporter& report, const ListCommand& c, const PdfOutput& pdf, QTextStream& err,
                         const std::function<JobResult(CliPlatform&, PrintDevice&, const ContactSource&,
                                                       const std::vector<int>& records)>& print);
