// zentrova barcode: barcode labels of the main window, driven from the command line.
#include "app/CliArgs.h"
#include "app/CliPlatform.h"
#include "app/CommandLine.h"
#include "app/LabelMakerActions.h"
#include "printing/TypedLabelJob.h"

// The three options named first take a value; --centered is a flag that takes none.
int cliBarcode(const QStringList& args, QTextStream& out, QTextStream& err) {
  const CliArgs a(args, {"--positions", "--copies", "--pdf"}, {"--centered"});
  if (!a.ok()) {
    err << "zentrova barcode: " << a.error() << Qt::endl;
    return kExitFailure;
  }
  const auto pdf = a.value("--pdf");
  const auto positions = a.value("--positions");
  // --copies defaults to "1"; a number outside 1 to 999, or no number, leaves `copies` empty, and
  // the check below refuses it (e.g. --copies 0).
  const auto copies = parseInt(a.value("--copies").value_or("1"), 1, 999);
  if (!pdf || !positions || !copies || a.positional().size() != 1) {
    err << "zentrova barcode: needs --positions, --pdf and one text, and --copies from 1 to 999" << Qt::endl;
    return kExitFailure;
  }

  CliPlatform platform(out, err);
  platform.setPdf(*pdf, *copies);
  MainFormState s;
  labelmaker::Form_Load(s);
  // The Barcode click comes first, and only then does the one text go into lines[1], the second
  // line.
  labelmaker::cmdBarcode_Click(s);
  s.lines[1] = a.positional().front();
  if (a.has("--centered")) labelmaker::selectCentered(s);
  // The positions are queued as the answer to the prompt selectLabelStock puts up, so no one has
  // to type them.
  platform.answerInput(*positions);
  labelmaker::selectLabelStock(s, platform);
  // No label chosen: the positions were refused. A line is written only when the platform showed
  // no message saying why.
  if (!s.optLMLabel) {
    if (platform.messagesShown() == 0) err << "zentrova barcode: no label position given" << Qt::endl;
    return kExitRefused;
  }
  auto device = platform.printDevice();
  // A job that cmdLMStart_Click turns down exits with kExitRefused, apart from kExitFailure, which
  // is kept for bad arguments.
  return labelmaker::cmdLMStart_Click(s, platform, *device) ? kExitOk : kExitRefused;
}
