// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova envelope: the main window's envelope print job, driven from the command line.
#include "cli/CliPrintSession.h"
#include "cli/CommandLine.h"
#include "labelmaker/EnvelopeActions.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/TypedLabelJob.h"

int cliEnvelope(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const auto a = readPrintOptions("envelope", args, {"--size", "--left", "--top", "--printer-name"},
                                  {"--bold", "--portrait", "--centered"}, 0, 5, err,
                                  "needs --pdf, at most five lines, and --copies from 1 to 999");
  if (!a) return kExitRefused;
  // Without a size the window's own check refuses ("Select Envelope size").
  const auto size = a->has("--size") ? parseInt(*a->value("--size"), 1, 7) : std::optional<int>(0);
  if (!size) {
    err << "zentrova envelope: --size must be 1 to 7" << Qt::endl;
    return kExitRefused;
  }

  CliPrintSession session(err);
  startPrintSession(session, *a);
  if (auto name = a->value("--printer-name")) session.platform.setPrinterName(*name);
  MainFormState& s = session.state;
  // The order a user would click in: Envelope, then Portrait (which resets the margins), then a size.
  labelmaker::selectEnvelope(s);
  if (a->has("--portrait")) labelmaker::selectPortrait(s);
  if (*size > 0) labelmaker::cboLMEnvelope_Click(s, *size - 1);
  if (a->has("--bold")) s.chkBold = true;
  if (auto left = a->value("--left")) s.txtLMLeftPad = *left;
  if (auto top = a->value("--top")) s.txtLMToppad = *top;
  auto device = session.platform.printDevice();
  return exitCodeOf(labelmaker::cmdLMStart_Click(s, session.platform, *device));
}
