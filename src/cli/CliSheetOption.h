// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --sheet NAME, as the print commands take it.
#include "cli/CliArgs.h"
#include "printing/LabelSheet.h"

#include <QTextStream>

// The sheet named by --sheet, or `fallback` without the option. An unknown name is said on
// err with the nearest known names, and gives null: the command then exits kExitRefused.
const LabelSheet* readSheetOption(const char* command, const CliArgs& a, const QString& fallback, QTextStream& err);
