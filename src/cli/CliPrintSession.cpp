// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliPrintSession.h"

#include "cli/CliReporter.h"
#include "cli/CliSheetOption.h"
#include "cli/CommandLine.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/TypedLabelJob.h"
#include "printing/SheetCatalogue.h"

#include <QRegularExpression>

// The order matters: the PDF output is set on the platform first, then Form_Load fills the state
// as the window would at start-up, and only then are the lines and centring applied. Applying them
// before the load would leave them open to being replaced by what the load sets.
void startPrintSession(CliPrintSession& session, const CliArgs& a, const PdfOutput& pdf) {
  session.platform.setOutput(pdf);
  labelmaker::Form_Load(session.state);
  for (qsizetype i = 0; i < a.positional().size() && i < qsizetype(session.state.lines.size()); ++i)
    session.state.lines[i] = a.positional()[i];
  if (a.has("--centered")) labelmaker::selectCentered(session.state);
}

// Only the form of the value is checked here. Whether the positions fit the chosen sheet is left
// to chooseLabelStock.
std::optional<QString> readPositions(const CliArgs& a, const CliReporter& report) {
  // The anchors make the whole value match. "4" and "4-9" pass; "4-", "-9", "4,5" and " 4" fail.
  // The static object is built once and reused on later calls.
  static const QRegularExpression kPositions("^[0-9]+(-[0-9]+)?$");
  const QString given = a.value("--positions").value_or(QString());
  if (kPositions.match(given).hasMatch()) return given;
  // The given text is quoted in the message as it was typed, after the option's own description of
  // what it takes.
  report.refuse(QString("--positions takes %1, not \"%2\"").arg(QLatin1String(kPositionsOption.takes), given));
  return std::nullopt;
}

// Each reader runs only when the one before it succeeded, so at most one refusal is written.
// Without --sheet, the sheet last saved from the window is the fallback.
std::optional<QString> startLabelStockSession(CliPrintSession& session, const CliArgs& a, const CliReporter& report) {
  const auto pdf = readPdfOutput(a, report);
  const auto positions = pdf ? readPositions(a, report) : std::nullopt;
  const LabelSheet* sheet = positions ? readSheetOption(report, a, savedLabelSheet().name) : nullptr;
  if (!sheet) return std::nullopt;
  session.state.sheet = sheet->name;
  startPrintSession(session, a, *pdf);
  return positions;
}

// chooseLabelStock answers the window's position prompt with `positions`; its three outcomes map
// onto going on, an exit with the job's own message, or a refusal written here.
int printOnLabelStock(CliPrintSession& session, const CliReporter& report, const QString& positions, bool landscape,
                      LabelWarnings* warnings) {
  MainFormState& s = session.state;
  switch (labelmaker::chooseLabelStock(s, positions, session.platform)) {
    case labelmaker::PositionEntry::Accepted: break;
    case labelmaker::PositionEntry::Refused: return kExitRefused;  // the message said why
    case labelmaker::PositionEntry::None: return report.refuse("no label position given");
  }
  // Landscape is selected only after the stock is accepted; a refused position returns before it.
  if (landscape) labelmaker::selectLandscape(s);
  // The device comes from the platform, so it writes to the PDF file or printer queue set in
  // startPrintSession; exitCodeOf turns the job's result into the exit code.
  auto device = session.platform.printDevice();
  return exitCodeOf(labelmaker::cmdLMStart_Click(s, session.platform, *device, warnings));
}
