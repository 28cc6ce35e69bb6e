// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliPrintSession.h"

#include "cli/CommandLine.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/TypedLabelJob.h"

std::optional<CliArgs> readPrintOptions(const char* command, const QStringList& args, QSet<QString> valued,
                                        const QSet<QString>& flags, int minLines, int maxLines, QTextStream& err,
                                        const QString& usage) {
  valued << "--pdf" << "--copies";
  CliArgs a(args, valued, flags);
  if (!a.ok()) {
    err << "zentrova " << command << ": " << a.error() << Qt::endl;
    return std::nullopt;
  }
  const qsizetype lines = a.positional().size();
  if (a.value("--pdf") && a.value("--pdf")->isEmpty()) {
    err << "zentrova " << command << ": --pdf needs a file name" << Qt::endl;
    return std::nullopt;
  }
  if (!a.value("--pdf") || !parseInt(a.value("--copies").value_or("1"), 1, 999) || lines < minLines ||
      lines > maxLines) {
    err << "zentrova " << command << ": " << usage << Qt::endl;
    return std::nullopt;
  }
  return a;
}

std::optional<CliArgs> readLabelStockOptions(const char* command, const QStringList& args, QSet<QString> flags,
                                             int minLines, int maxLines, QTextStream& err, const QString& usage) {
  flags << "--centered";
  auto a = readPrintOptions(command, args, {"--positions", "--sheet"}, flags, minLines, maxLines, err, usage);
  if (a && !a->value("--positions")) {
    err << "zentrova " << command << ": needs --positions" << Qt::endl;
    return std::nullopt;
  }
  return a;
}

void startPrintSession(CliPrintSession& session, const CliArgs& a) {
  session.platform.setPdf(*a.value("--pdf"), *parseInt(a.value("--copies").value_or("1"), 1, 999));
  labelmaker::Form_Load(session.state);
  for (qsizetype i = 0; i < a.positional().size() && i < qsizetype(session.state.lines.size()); ++i)
    session.state.lines[i] = a.positional()[i];
  if (a.has("--centered")) labelmaker::selectCentered(session.state);
}

int printOnLabelStock(CliPrintSession& session, const char* command, const QString& positions, bool landscape) {
  MainFormState& s = session.state;
  switch (labelmaker::chooseLabelStock(s, positions, session.platform)) {
    case labelmaker::PositionEntry::Accepted: break;
    case labelmaker::PositionEntry::Refused: return kExitRefused;  // the message said why
    case labelmaker::PositionEntry::None:
      session.platform.errorStream() << "zentrova " << command << ": no label position given" << Qt::endl;
      return kExitRefused;
  }
  if (landscape) labelmaker::selectLandscape(s);
  auto device = session.platform.printDevice();
  return exitCodeOf(labelmaker::cmdLMStart_Click(s, session.platform, *device));
}
