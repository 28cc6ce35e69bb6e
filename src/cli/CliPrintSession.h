// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common start of the commands that print the main window's typed lines into a PDF
// file: the options read, the platform set up, and the window state loaded as at start-up.
#include "cli/CliArgs.h"
#include "cli/CliPlatform.h"
#include "labelmaker/MainFormState.h"

#include <optional>

struct CliPrintSession {
  explicit CliPrintSession(QTextStream& err) : platform(err) {}
  CliPlatform platform;
  MainFormState state;
};

// Reads the options of a print command (--pdf and --copies are added to `valued`) and
// checks that there are minLines to maxLines positional lines. On a mistake, says so on
// err (with `usage` for a missing --pdf or a wrong count) and returns nothing: the command
// then exits kExitRefused.
std::optional<CliArgs> readPrintOptions(const char* command, const QStringList& args, QSet<QString> valued,
                                        const QSet<QString>& flags, int minLines, int maxLines, QTextStream& err,
                                        const QString& usage);

// The label-stock commands' options: those of every print command, plus --positions, which
// they need, and --centered.
std::optional<CliArgs> readLabelStockOptions(const char* command, const QStringList& args, QSet<QString> flags,
                                             int minLines, int maxLines, QTextStream& err, const QString& usage);

// The session for valid options: PDF file and copies set, state after start-up, lines typed,
// centred when --centered was given.
void startPrintSession(CliPrintSession& session, const CliArgs& a);

// Chooses Label stock, answering the position prompt with `positions`, then runs Print.
// Returns the command's exit code.
int printOnLabelStock(CliPrintSession& session, const char* command, const QString& positions,
                      bool landscape = false);
