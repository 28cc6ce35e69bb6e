// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliPdfOutput.h"

// The most copies one command prints.
constexpr int kMostCopies = 999;

std::optional<PdfOutput> readPdfOutput(const CliArgs& a, const CliReporter& report) {
  const auto copies = readNumber(a, "--copies", 1, kMostCopies, 1, report);
  if (!copies) return std::nullopt;
  return PdfOutput{a.value("--pdf").value_or(QString()), *copies};
}
