// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common start of the commands that print the main window's typed lines into a PDF
// file: the platform set up and the window state loaded as at start-up, the lines typed.
#include "cli/CliArgs.h"
#include "cli/CliPdfOutput.h"
#include "cli/CliPlatform.h"
#include "labelmaker/MainFormState.h"
#include "printing/ShortenedLabels.h"

#include <optional>

class CliReporter;

struct CliPrintSession {
  explicit CliPrintSession(QTextStream& err) : platform(err) {}
  CliPlatform platform;
  MainFormState state;
};

// The option of the label-stock commands: where on the sheet to print.
inline constexpr CliOption kPositionsOption{"--positions", OptionKind::Value, "a position or a range such as 4-9",
                                            true};

// The session for valid options: PDF file and copies set, state after start-up, the
// command's words typed as the lines, centred when --centered was given.
void startPrintSession(CliPrintSession& session, const CliArgs& a, const PdfOutput& pdf);

// --positions as digits: one position, or two joined by a dash ("4-9"). Whether they lie on
// the sheet is the job's check, with the window's messages. Anything else is refused.
std::optional<QString> readPositions(const CliArgs& a, const CliReporter& report);

// The label-stock commands' start: --pdf, --positions and --sheet read in that order, the
// session started on them; gives the positions, or nothing once one was refused on `report`.
std::optional<QString> startLabelStockSession(CliPrintSession& session, const CliArgs& a, const CliReporter& report);

// Chooses Label stock, answering the position prompt with `positions`, then runs Print (which
// tells `warnings` of the labels it shortens). Returns the command's exit code.
int printOnLabelStock(CliPrintSession& session, const CliReporter& report, const QString& positions,
                      bool landscape = false, LabelWarnings* warnings = nullptr);
