// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --sheet NAME, as the print commands take it.
#include "cli/CliArgs.h"
#include "printing/LabelSheet.h"

class CliReporter;

// The sheet named by --sheet, or `fallback` without the option. An unknown name is refused
// on `report` with the nearest known names, and gives null: the command then exits
// kExitRefused.
const LabelSheet* readSheetOption(const CliReporter& report, const CliArgs& a, const QString& fallback);
