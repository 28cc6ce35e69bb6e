// zentrova labels: the main window's label print job, driven from the command line.
#include "cli/CliPrintSession.h"
#include "cli/CliSheetOption.h"
#include "cli/CommandLine.h"
#include "labelmaker/LabelMakerActions.h"
#include "printing/SheetCatalogue.h"

int cliLabels(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const auto a = readPrintOptions("labels", args, {"--positions", "--sheet"}, {"--centered", "--landscape"}, 0, 5, err,
                                  "needs --positions and --pdf, at most five lines, and --copies from 1 to 999");
  const auto positions = a ? a->value("--positions") : std::nullopt;
  if (!positions) {
    if (a) err << "zentrova labels: needs --positions" << Qt::endl;
    return kExitRefused;
  }

  const LabelSheet* sheet = readSheetOption("labels", *a, kDefaultLabelSheet, err);
  if (!sheet) return kExitRefused;

  CliPrintSession session(err);
  session.state.sheet = sheet->name;
  startPrintSession(session, *a);
  if (a->has("--centered")) labelmaker::selectCentered(session.state);
  return printOnLabelStock(session, "labels", *positions, a->has("--landscape"));
}
