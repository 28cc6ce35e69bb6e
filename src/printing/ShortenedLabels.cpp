// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ShortenedLabels.h"

// Neighbouring entries are merged when their lines are equal and their positions rise by exactly
// one. For example, positions 1, 2 and 3 with the same lines become "Labels 1-3", and each line is
// listed once. Otherwise the input order is kept.
std::vector<ShortenedLine> shortenedLines(const std::vector<ShortenedLabel>& shortened) {
  std::vector<ShortenedLine> out;
  for (size_t i = 0; i < shortened.size();) {
    size_t last = i;
    while (last + 1 < shortened.size() && shortened[last + 1].lines == shortened[i].lines &&
           shortened[last + 1].position == shortened[last].position + 1)
      ++last;
    const QString labels = last == i ? QStringLiteral("Label %1").arg(shortened[i].position)
                                     : QStringLiteral("Labels %1-%2").arg(shortened[i].position).arg(shortened[last].position);
    for (const QString& line : shortened[i].lines) out.push_back({labels, line});
    i = last + 1;
  }
  return out;
}

// Each entry is "labels: line", joined with newlines and with no trailing newline. An empty list
// gives "".
QString shortenedLabelsText(const std::vector<ShortenedLabel>& shortened) {
  QStringList out;
  for (const ShortenedLine& s : shortenedLines(shortened)) out << s.labels + QStringLiteral(": ") + s.line;
  return out.join(u'\n');
}
