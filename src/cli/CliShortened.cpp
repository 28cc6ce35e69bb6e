// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliShortened.h"


// Every shortened line is warned about first, then the total. With --strict, `code` is replaced by
// the refusal's kExitRefused.
int reportShortened(const CliReporter& report, const LabelWarnings& warnings, int code) {
  for (const ShortenedLine& s : shortenedLines(warnings.shortened))
    report.warn(QStringLiteral("%1 shortened to fit: %2").arg(s.labels.toLower(), s.line));
  // An empty list returns `code` untouched.
  if (warnings.shortened.empty()) return code;
  const qsizetype n = qsizetype(warnings.shortened.size());
  if (warnings.strict) return report.refuse(QStringLiteral("%1 label(s) would be shortened; nothing printed (--strict)").arg(n));
  // For example, 3 shortened labels without --strict give "3 label(s) shortened to fit" and keep
  // `code`.
  report.warn(QStringLiteral("%1 label(s) shortened to fit").arg(n));
  return code;
}
