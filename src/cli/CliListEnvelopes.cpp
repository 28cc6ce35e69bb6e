// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova list-envelopes: an envelope for every contact the list window would show, as its
// Print envelopes button prints them.
#include "cli/CliListOptions.h"
#include "cli/CliPdfOutput.h"
#include "cli/CliPlatform.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/HomeCountry.h"
#include "contacts/ReturnAddress.h"
#include "list/ListEnvelopesJob.h"
#include "printing/EnvelopeSizes.h"
#include "printing/PrintDevice.h"

namespace {

constexpr CliOption kOptions[] = {kSearchOption, kSortOption, kPdfOption,  kPrinterOption, kCopiesOption,
                                  kProgressOption, {"--size", OptionKind::Value, "a number"}, {"--return-address"}};

}  // namespace

int cliListEnvelopes(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("list-envelopes", err);
  const auto command = readListCommand(args, kOptions, report);
  // The output is read only once the list command is valid. A null pdf therefore stands for either
  // refusal, and past this check command is known to be set.
  const auto pdf = command ? readPdfOutput(command->args, report) : std::nullopt;
  if (!pdf) return kExitRefused;
  // --size has no default: a missing size is refused here before readNumber checks its range.
  if (!command->args.value("--size")) return report.refuse("--size is needed (1 to 7)");
  const auto size = readNumber(command->args, "--size", 1, kEnvelopeSizeCount, 1, report);
  if (!size) return kExitRefused;
  // The request starts with the chosen size, an empty return address and the saved home country.
  ListEnvelopeRequest request{*size, {}, postal::savedHomeCountry()};
  if (command->args.has("--return-address")) {
    request.returnAddress = savedReturnAddress();
    // Asking for a return address when none is saved is refused before the data file is opened or
    // anything prints.
    if (request.returnAddress.isEmpty())
      return report.refuse("--return-address: no return address is saved (Settings window)");
  }
  // printFromContactList loads and filters the list, sets up the platform and device, and hands
  // over the rows' records. The callback reads request by reference.
  return printFromContactList(report, *command, *pdf, err,
                              [&](CliPlatform& platform, PrintDevice& device, const ContactSource& source,
                                  const std::vector<int>& records) {
                                return printListEnvelopes(platform, device, source, records, request);
                              });
}
