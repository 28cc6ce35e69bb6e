// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova envelope: the main window's envelope print job, driven from the command line.
#include "cli/CliPrintSession.h"
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/ReturnAddress.h"
#include "labelmaker/EnvelopeActions.h"
#include "printing/EnvelopeSizes.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/TypedLabelJob.h"
#include "printing/FontMetrics.h"
#include "printing/LabelSheet.h"
#include "printing/PrintSurface.h"

#include <cmath>

namespace {

constexpr CliOption kOptions[] = {
    kPdfOption,      kCopiesOption, {"--size", OptionKind::Value, "a number"}, {"--bold"}, {"--portrait"},
    kCenteredOption, {"--left", OptionKind::Value, "a number"}, {"--top", OptionKind::Value, "a number"},
    {"--return-address"}, {"--printer-model", OptionKind::Value, "a make and model"}, kPrinterOption,
    // The old name of --printer-model, still taken.
    {"--printer-name", OptionKind::Value, "a make and model"}};

struct MarginLimits {
  int left;  // the last print column that still holds a character on the paper
  int top;   // the most blank lines above the address that keep its first line on the paper
};

// An envelope is printed on a letter page, landscape in 12-point type or portrait in 10-point
// (as the job sets it up); a margin past the page prints nothing anyone can see.
MarginLimits marginLimits(bool portrait) {
  const double points = portrait ? 10 : 12;
  const QSizeF page = paperSizePt(paper::Letter);
  const QSizeF across = portrait ? page : page.transposed();
  const FontMetrics& courier = fontMetrics("Courier New");
  const int columns = int(std::floor((across.width() - kPageOriginXPt) / (courier.advanceEm * points)));
  const int lines = int(std::floor((across.height() - kPageOriginYPt) / (courier.lineHeightEm * points)));
  // The job's own blank line comes first, and the address's first line must fit below the margin.
  return {columns, lines - 2};
}

}  // namespace

int cliEnvelope(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const CliReporter report("envelope", err);
  const CliArgs a(args, {kOptions, 0, 5, "takes at most five lines"});
  if (!a.ok()) return report.refuse(a.error());
  const auto pdf = readPdfOutput(a, report);
  if (!pdf) return kExitRefused;
  // Without a size the window's own check refuses ("Select Envelope size").
  const auto size = readNumber(a, "--size", 1, int(std::size(kEnvelopeSizes)), 0, report);
  if (!size) return kExitRefused;
  const MarginLimits limits = marginLimits(a.has("--portrait"));
  const auto left = readNumber(a, "--left", 1, limits.left, 0, report);
  const auto top = left ? readNumber(a, "--top", 0, limits.top, 0, report) : std::nullopt;
  if (!top) return kExitRefused;

  CliPrintSession session(err);
  startPrintSession(session, a, *pdf);
  if (auto model = a.value("--printer-model") ? a.value("--printer-model") : a.value("--printer-name"))
    session.platform.setPrinterModel(*model);
  MainFormState& s = session.state;
  // The order a user would click in: Envelope, then Portrait (which resets the margins), then a size.
  labelmaker::selectEnvelope(s);
  if (a.has("--portrait")) labelmaker::selectPortrait(s);
  if (*size > 0) labelmaker::cboLMEnvelope_Click(s, *size - 1);
  if (a.has("--bold")) s.chkBold = true;
  if (a.has("--return-address")) {
    s.chkReturnAddress = true;
    s.returnAddress = savedReturnAddress();
  }
  if (a.has("--left")) s.txtLMLeftPad = QString::number(*left);
  if (a.has("--top")) s.txtLMToppad = QString::number(*top);
  auto device = session.platform.printDevice();
  return exitCodeOf(labelmaker::cmdLMStart_Click(s, session.platform, *device));
}
