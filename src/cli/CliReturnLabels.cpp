// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova return-labels: the main window's sheet of 80 return-address labels.
#include "cli/CliPrintSession.h"
#include "cli/CliSheetOption.h"
#include "cli/CommandLine.h"
#include "labelmaker/ReturnAddressActions.h"

int cliReturnLabels(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
  const auto a = readPrintOptions("return-labels", args, {"--sheet"}, {}, 1, 3, err,
                                  "needs --pdf and one to three lines, and --copies from 1 to 999");
  if (!a) return kExitRefused;
  const LabelSheet* sheet = readSheetOption("return-labels", *a, kDefaultReturnSheet, err);
  if (!sheet) return kExitRefused;

  // The final "another page?" question is answered No by this platform.
  CliPrintSession session(err);
  startPrintSession(session, *a);
  return exitCodeOf(labelmaker::cmdRetAddress_Click(session.state, session.platform, *sheet).result);
}
