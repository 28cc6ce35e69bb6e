// zentrova envelope: the main window's envelope print job, driven from the command line.
#include "app/CliArgs.h"
#include "app/CliPlatform.h"
#include "app/CommandLine.h"
#include "app/EnvelopeActions.h"
#include "app/LabelMakerActions.h"
#include "printing/TypedLabelJob.h"

int cliEnvelope(const QStringList& args, QTextStream& out, QTextStream& err) {
  // The first list takes values; --bold, --portrait and --centered are flags.
  const CliArgs a(args, {"--size", "--left", "--top", "--printer-name", "--copies", "--pdf"},
                  {"--bold", "--portrait", "--centered"});
  if (!a.ok()) {
    err << "zentrova envelope: " << a.error() << Qt::endl;
    return kExitFailure;
  }
  const auto pdf = a.value("--pdf");
  // --size is optional. Absent, it is 0, which clicks no size below. Given, it must be 1 to 7 and
  // is clicked as entry size - 1 (e.g. --size 3 clicks entry 2).
  const auto size = a.has("--size") ? parseInt(*a.value("--size"), 1, 7) : std::optional<int>(0);
  const auto copies = parseInt(a.value("--copies").value_or("1"), 1, 999);
  // From none to five text lines are accepted; the envelope needs no line to be given.
  if (!pdf || !size || !copies || a.positional().size() > 5) {
    err << "zentrova envelope: needs --pdf, --size from 1 to 7, at most five lines, and --copies from 1 to 999"
        << Qt::endl;
    return kExitFailure;
  }

  CliPlatform platform(out, err);
  platform.setPdf(*pdf, *copies);
  // Set only when given; otherwise the platform keeps its own choice of printer.
  if (auto name = a.value("--printer-name")) platform.setPrinterName(*name);
  MainFormState s;
  labelmaker::Form_Load(s);
  // Lines fill from the first in order; any not given stay as Form_Load left them.
  for (int i = 0; i < a.positional().size(); ++i) s.lines[i] = a.positional()[i];
  if (a.has("--centered")) labelmaker::selectCentered(s);
  // The order a user would click in: Envelope, then Portrait (which resets the margins), then a size.
  labelmaker::selectEnvelope(s);
  if (a.has("--portrait")) labelmaker::selectPortrait(s);
  if (*size > 0) labelmaker::cboLMEnvelope_Click(s, *size - 1);
  // Bold and the two margins are written straight into the state after the Portrait and size
  // clicks, so those clicks cannot reset them.
  if (a.has("--bold")) s.chkBold = true;
  if (auto left = a.value("--left")) s.txtLMLeftPad = *left;
  if (auto top = a.value("--top")) s.txtLMToppad = *top;
  auto device = platform.printDevice();
  // Exit code 0 when the job prints, kExitRefused when cmdLMStart_Click declines it.
  return labelmaker::cmdLMStart_Click(s, platform, *device) ? kExitOk : kExitRefused;
}
