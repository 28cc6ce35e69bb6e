// zentrova return-labels: the main window's sheet of 80 return-address labels.
#include "app/CliArgs.h"
#include "app/CliPlatform.h"
#include "app/CommandLine.h"
#include "app/LabelMakerActions.h"
#include "app/ReturnAddressActions.h"

int cliReturnLabels(const QStringList& args, QTextStream& out, QTextStream& err) {
  // Only --copies and --pdf, both with values; this command has no flags.
  const CliArgs a(args, {"--copies", "--pdf"}, {});
  if (!a.ok()) {
    err << "zentrova return-labels: " << a.error() << Qt::endl;
    return kExitFailure;
  }
  const auto pdf = a.value("--pdf");
  const auto copies = parseInt(a.value("--copies").value_or("1"), 1, 999);
  // One to three address lines are needed, e.g. four lines are refused with kExitFailure.
  if (!pdf || !copies || a.positional().isEmpty() || a.positional().size() > 3) {
    err << "zentrova return-labels: needs --pdf and one to three lines, and --copies from 1 to 999" << Qt::endl;
    return kExitFailure;
  }

  // The final "another page?" question is answered No by this platform.
  CliPlatform platform(out, err);
  platform.setPdf(*pdf, *copies);
  MainFormState s;
  labelmaker::Form_Load(s);
  // Lines go in from the first, over what Form_Load left.
  for (int i = 0; i < a.positional().size(); ++i) s.lines[i] = a.positional()[i];
  auto device = platform.printDevice();
  // cmdRetAddress_Click returns a number; only a value above zero counts as success, and zero or
  // less exits with kExitRefused.
  return labelmaker::cmdRetAddress_Click(s, platform, *device) > 0 ? kExitOk : kExitRefused;
}
