// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "--pdf OUT.pdf | --printer NAME [--copies N]": where every print command prints, and how
// many copies.
#include "cli/CliArgs.h"

#include <QString>
#include <optional>

class CliReporter;

struct PdfOutput {
  QString path;     // the PDF file; empty when printing to a queue
  QString printer;  // the print queue; empty when writing a file
  int copies = 1;
};

// The file of --pdf or the queue of --printer (one of them, and a queue the system has) and
// --copies from 1 to 999; nothing after saying what is wrong.
std::optional<PdfOutput> readPdfOutput(const CliArgs& a, const CliReporter& report);
