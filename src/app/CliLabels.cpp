// zentrova labels: the main window's label print job, driven from the command line.
#include "app/CliArgs.h"
#include "app/CliPlatform.h"
#include "app/CommandLine.h"
#include "app/LabelMakerActions.h"
#include "printing/TypedLabelJob.h"

int cliLabels(const QStringList& args, QTextStream& out, QTextStream& err) {
  (void)out;
  // --positions, --copies and --pdf take values; --centered and --landscape are flags.
  const CliArgs a(args, {"--positions", "--copies", "--pdf"}, {"--centered", "--landscape"});
  if (!a.ok()) {
    err << "zentrova labels: " << a.error() << Qt::endl;
    return kExitFailure;
  }
  const auto pdf = a.value("--pdf");
  const auto positions = a.value("--positions");
  const auto copies = parseInt(a.value("--copies").value_or("1"), 1, 999);
  // At most five text lines, and none is required. --positions and --pdf are both needed.
  if (!pdf || !positions || !copies || a.positional().size() > 5) {
    err << "zentrova labels: needs --positions and --pdf, at most five lines, and --copies from 1 to 999"
        << Qt::endl;
    return kExitFailure;
  }

  CliPlatform platform(out, err);
  platform.setPdf(*pdf, *copies);
  MainFormState s;
  labelmaker::Form_Load(s);
  // Lines fill from the first; any beyond those given keep what Form_Load put there.
  for (int i = 0; i < a.positional().size(); ++i) s.lines[i] = a.positional()[i];
  if (a.has("--centered")) labelmaker::selectCentered(s);
  // The positions answer the prompt selectLabelStock shows, in place of a user typing them.
  platform.answerInput(*positions);
  labelmaker::selectLabelStock(s, platform);
  // No stock chosen: if no message already told why, one line on `err` does.
  if (!s.optLMLabel) {
    if (platform.messagesShown() == 0) err << "zentrova labels: no label position given" << Qt::endl;
    return kExitRefused;
  }
  // Landscape is applied only once a label stock has been chosen above.
  if (a.has("--landscape")) labelmaker::selectLandscape(s);
  auto device = platform.printDevice();
  // The print job runs on the PDF device; a refusal gives kExitRefused.
  return labelmaker::cmdLMStart_Click(s, platform, *device) ? kExitOk : kExitRefused;
}
