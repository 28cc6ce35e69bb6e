// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ListEnvelopesJob.h"

#include "contacts/ContactSource.h"
#include "core/AppError.h"
#include "core/Platform.h"
#include "list/ListLabelsJob.h"
#include "printing/BlockFit.h"
#include "printing/EnvelopeSizes.h"
#include "printing/FontMetrics.h"
#include "printing/LabelSheet.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"

namespace {

const QString kCourier = "Courier New";
// How many lines higher the special envelope printers want the address.
constexpr int kSpecialRaiseLines = 2;
constexpr double kLetterMarginPt = 2;

// A block fitted into `area` and printed from its top-left corner, `raisePt` higher.
void printBlock(PrintSurface& s, const QStringList& lines, const QRectF& room, double points, double raisePt) {
  const FontMetrics& m = fontMetrics(kCourier);
  // The letters' ascent and descent reach a little beyond the line's own height.
  const QRectF area = room.adjusted(0, kLetterMarginPt, 0, -kLetterMarginPt);
  const FittedBlock block = fitBlock(lines, area.width() - m.advanceEm * points, area.height(), points);
  s.setFontSize(block.points);
  s.setCurrentX(0);
  s.setCurrentY(twipsForLineTop(std::max(0.0, area.top() - raisePt)));
  const int column = firstColumnInside(area.left() - kTextMarginLeftPt, m.advanceEm * block.points);
  for (const QString& text : block.lines) s.printLine({PrintItem::tab(column), PrintItem::str(text)});
}

}  // namespace

JobResult printListEnvelopes(Platform& platform, PrintDevice& device, const ContactSource& source,
                             const std::vector<int>& records, const ListEnvelopeRequest& request) {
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
    const bool special = isSpecialPrinterModel(s.deviceName(), s.printerModel());
    if (special) s.setPaperSize(paper::Envelope10);
    const double raisePt =
        special ? kSpecialRaiseLines * fontMetrics(kCourier).lineHeightEm * kEnvelopeAddressPoints : 0;
    const QRectF area = envelopeAddressArea(special ? 1 : request.size);
    const QRectF returnArea = envelopeReturnArea(special ? 1 : request.size);
    const int total = int(records.size()) * answer.copies;
    const auto progress = platform.progress("Printing envelopes", total);
    int done = 0;
    for (int copy = 1; copy <= answer.copies; ++copy) {
      for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) s.newPage();
        if (!request.returnAddress.isEmpty())
          printBlock(s, request.returnAddress, returnArea, kEnvelopeReturnPoints, 0);
        printBlock(s, listLabelBlock(source.contact(records[i]), request.homeCountry), area, kEnvelopeAddressPoints,
                   raisePt);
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
