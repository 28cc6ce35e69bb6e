// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ListEnvelopesJob.h"

#include "contacts/ContactSource.h"
#include "core/AppError.h"
#include "core/Platform.h"
#include "list/ListLabelsJob.h"
#include "printing/EnvelopeBlock.h"
#include "printing/EnvelopeSizes.h"
#include "printing/FontMetrics.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"

namespace {

const QString kCourier = "Courier New";
// How many lines higher the special envelope printers want the address.
constexpr int kSpecialRaiseLines = 2;

}  // namespace

JobResult printListEnvelopes(Platform& platform, PrintDevice& device, const ContactSource& source,
                             const std::vector<int>& records, const ListEnvelopeRequest& request) {
  // An empty list shows its message and ends before the print dialog or any page is set up.
  if (records.empty()) {
    platform.messageBox(kEmptyEnvelopeListMessage, mb::OK, kEmptyListTitle);
    return JobResult::Refused;
  }
  PrintSurface& s = device.surface();
  return runPrintJob(platform, s, [&] {
    s.setFontName(kCourier);
    s.setFontSize(kEnvelopeAddressPoints);
    // The main window's envelope offers its PDF under the same name.
    const PrintDialogResult answer = device.showDialog(PrintDialogRequest{.documentName = "envelope"});
    s.setLabelSheet(nullptr);
    s.setOrientation(paper::Landscape);
    s.setPaperSize(envelopePaper(request.size));
    // A special printer model gets the #10 paper size whatever size was chosen, and the address
    // area and return address of size 1.
    const bool special = isSpecialPrinterModel(s.deviceName(), s.printerModel());
    if (special) s.setPaperSize(paper::Envelope10);
    // The raise is two lines of the address font, in points; other printers place the address in
    // the area as it is.
    const double raisePt =
        special ? kSpecialRaiseLines * fontMetrics(kCourier).lineHeightEm * kEnvelopeAddressPoints : 0;
    const QRectF area = envelopeAddressArea(special ? 1 : request.size);
    // One progress step per envelope of every copy: 3 records and 2 copies give 6 steps.
    const int total = int(records.size()) * answer.copies;
    const auto progress = platform.progress(QT_TRANSLATE_NOOP("Messages", "Printing envelopes"), total);
    int done = 0;
    for (int copy = 1; copy <= answer.copies; ++copy) {
      for (size_t i = 0; i < records.size(); ++i) {
        // Each envelope but the first of a copy starts a new page, so no copy begins with a blank
        // one.
        if (i > 0) s.newPage();
        printEnvelopeBlock(s, listLabelBlock(source.contact(records[i]), request.homeCountry), area,
                           kEnvelopeAddressPoints, raisePt);
        printReturnAddress(s, request.returnAddress, special ? 1 : request.size);
        // done runs on across copies, so the bar ends at total; a cancel kills the document being
        // printed and throws, so no later copy starts.
        if (!progress->step(++done)) {
          s.killDoc();
          throw AppError{Err::Cancelled};
        }
      }
      s.endDoc();
    }
    return JobResult::Printed;
  });
}
