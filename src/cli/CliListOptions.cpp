// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliListOptions.h"

#include "cli/CliPdfOutput.h"
#include "cli/CliPlatform.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/ContactSource.h"
#include "printing/PrintDevice.h"

namespace {

// Only named fields are listed; the SearchAll entry has no field name a user could type. The
// result is used in the unknown-field refusal.
QString fieldNames() {
  QStringList names;
  for (const SearchOption& o : kSearchOptions)
    if (o.type != SearchAll) names << QString::fromLatin1(o.name);
  return names.join(", ");
}

// --search FIELD TEXT and --sort first|last as the list window's criteria; else what is wrong.
std::optional<QString> readCriteria(const CliArgs& a, ListCriteria& c) {
  // --search gives a pair of FIELD and TEXT. FIELD must equal an entry's name exactly, case
  // included, and cannot be the SearchAll entry.
  if (const auto search = a.pair("--search")) {
    const auto option = std::find_if(kSearchOptions.begin(), kSearchOptions.end(), [&](const SearchOption& o) {
      return o.type != SearchAll && search->first == QLatin1String(o.name);
    });
    if (option == kSearchOptions.end())
      return "unknown search field " + search->first + " (one of " + fieldNames() + ")";
    c.searchType = option->type;
    c.searchFor = search->second;
  }
  // Without --sort, the criteria keep their default order. "last" selects LastNameFirst and
  // "first" selects FirstNameFirst.
  if (const auto sort = a.value("--sort")) {
    if (*sort != "first" && *sort != "last") return "--sort takes first or last, not \"" + *sort + "\"";
    c.sortOrder = *sort == "last" ? LastNameFirst : FirstNameFirst;
  }
  // No value means the criteria are fine; a returned string is the text of the refusal.
  return std::nullopt;
}

}  // namespace

std::optional<ListCommand> readListCommand(const QStringList& args, std::span<const CliOption> options,
                                           const CliReporter& report) {
  // Exactly one positional word, the data file, which runOnContactList later reads as
  // positional()[0].
  CliArgs a(args, {options, 1, 1, "needs one data file", 1});
  if (!a.ok()) {
    report.refuse(a.error());
    return std::nullopt;
  }
  ListCriteria criteria;
  // Every refusal is said here, so callers only need to check for an empty result.
  if (const auto problem = readCriteria(a, criteria)) {
    report.refuse(*problem);
    return std::nullopt;
  }
  return ListCommand{a, criteria};
}

int runOnContactList(const CliReporter& report, const ListCommand& c,
                     const std::function<int(const ContactSource&, const std::vector<ListEntry>&)>& body) {
  return runOnAddressBook(report, c.args.positional()[0], [&](const ContactSource& source) {
    const LoadedList list = loadContactList(source, c.criteria);
    // Rethrowing inside runOnAddressBook means body only ever runs on a list that loaded
    // completely.
    if (list.failure) std::rethrow_exception(list.failure);  // said by the reporter
    return body(source, list.entries);
  });
}

int printFromContactList(const CliReporter& report, const ListCommand& c, const PdfOutput& pdf, QTextStream& err,
                         const std::function<JobResult(CliPlatform&, PrintDevice&, const ContactSource&,
                                                       const std::vector<int>& records)>& print) {
  return runOnContactList(report, c, [&](const ContactSource& source, const std::vector<ListEntry>& rows) {
    // Each run builds its own platform. Its output is set before printDevice, which reads it, and
    // progress is shown only with --progress.
    CliPlatform platform(err);
    platform.setOutput(pdf);
    platform.setShowProgress(c.args.has("--progress"));
    auto device = platform.printDevice();
    // The print callback sees the rows only as their records, in list order.
    return exitCodeOf(print(platform, *device, source, recordsOf(rows)));
  });
}
