// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova details: the detail page of one contact of a data file, as File > Print of the
// Contact Information window prints it.
#include "cli/CliArgs.h"
#include "cli/CliPlatform.h"
#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "editing/DetailPage.h"
#include "printing/PrintDevice.h"

int cliDetails(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliArgs a(args, {"--record", "--copies", "--pdf"}, {});
  if (!a.ok()) {
    err << "zentrova details: " << a.error() << Qt::endl;
    return kExitRefused;
  }
  const auto pdf = a.value("--pdf");
  const auto record = a.value("--record");
  const auto copies = parseInt(a.value("--copies").value_or("1"), 1, 999);
  if (!pdf || pdf->isEmpty() || !record || !copies || a.positional().size() != 1) {
    err << "zentrova details: needs one data file, --record and --pdf (a file name), and --copies from 1 to 999"
        << Qt::endl;
    return kExitRefused;
  }

  return runOnContactFile("details", a.positional()[0], err, [&](const ContactFile& file) {
    const int count = file.recordCount();
    const auto n = parseInt(*record, 1, count);
    if (!n) {
      err << "zentrova details: there is no record " << *record << "; the file holds " << count << Qt::endl;
      return kExitRefused;
    }
    CliPlatform platform(err);
    platform.setPdf(*pdf, *copies);
    const DetailPrintRequest request{file.read(*n).fields(), reportDate(platform.today()), std::nullopt};
    auto device = platform.printDevice();
    return exitCodeOf(printContactDetails(platform, *device, request));
  });
}
