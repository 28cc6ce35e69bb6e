// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova details: the detail page of one contact of a data file, as File > Print of the
// Contact Information window prints it.
#include "cli/CliArgs.h"
#include "cli/CliPdfOutput.h"
#include "cli/CliPlatform.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "contacts/HomeCountry.h"
#include "editing/DetailPage.h"
#include "printing/PrintDevice.h"

namespace {

// readPdfOutput reads kPdfOption, kPrinterOption and kCopiesOption; --record takes the number of
// the contact whose page is printed.
constexpr CliOption kOptions[] = {kPdfOption, kPrinterOption, kCopiesOption, {"--record", OptionKind::Value, "a record number", true}};

}  // namespace

int cliDetails(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("details", err);
  // Exactly one positional word, the contact file. A refusal returns before any output is checked
  // or any file is opened.
  const CliArgs a(args, {kOptions, 1, 1, "needs one contact file", 1});
  if (!a.ok()) return report.refuse(a.error());
  const auto pdf = readPdfOutput(a, report);
  if (!pdf) return kExitRefused;
  const QString record = *a.value("--record");
  const QString path = a.positional()[0];

  return runOnAddressBook(report, path, [&](const ContactSource& file) {
    const int count = file.count();
    // parseInt bounds the record to 1..count, so a file with no contacts refuses every record. For
    // example, --record 5 in a file of 3 contacts is refused with "there is no record 5; the file
    // holds 3".
    const auto n = parseInt(record, 1, count);
    if (!n) return report.refuse(path, QString("there is no record %1; the file holds %2").arg(record).arg(count));
    CliPlatform platform(err);
    // The output must be set before printDevice is asked for, because the device is built from it.
    platform.setOutput(*pdf);
    const Contact contact = file.contact(*n);
    // The page is built from the chosen record's fields, the report date of today, the saved home
    // country, and the contact's name prefix, name suffix and organisation.
    const DetailPrintRequest request{contact.fields,           reportDate(platform.today()), std::nullopt,
                                     postal::savedHomeCountry(), contact.namePrefix,          contact.nameSuffix,
                                     contact.organisation};
    auto device = platform.printDevice();
    // The print job's result becomes the command's exit code.
    return exitCodeOf(printContactDetails(platform, *device, request));
  });
}
