// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the label commands say of labels shortened to fit, and --strict, which refuses them.
#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "printing/ShortenedLabels.h"

inline constexpr CliOption kStrictOption{"--strict"};

// Each line shortened ("label 3 shortened to fit: TEXT"), then how many labels. With --strict
// the job printed nothing and the command is refused. Returns the command's exit code, `code`
// when nothing was shortened.
int reportShortened(const CliReporter& report, const LabelWarnings& warnings, int code);
