// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "--pdf OUT.pdf [--copies N]": where every print command writes, and how many copies.
#include "cli/CliArgs.h"

#include <QString>
#include <optional>

class CliReporter;

struct PdfOutput {
  QString path;
  int copies = 1;
};

// The file of --pdf (the reader has refused a missing or empty one) and --copies from 1 to
// 999; nothing after saying what is wrong.
std::optional<PdfOutput> readPdfOutput(const CliArgs& a, const CliReporter& report);
