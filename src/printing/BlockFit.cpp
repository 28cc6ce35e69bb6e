// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/BlockFit.h"

#include "printing/FontMetrics.h"
#include "printing/LabelSheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kStepPoints = 0.5;

struct Room {
  double width, height;
  qsizetype most = std::numeric_limits<qsizetype>::max();  // lines a block may have at any size
  // Characters a line may hold and lines the block may have at `points`.
  qsizetype columns(double points) const {
    return qsizetype(std::floor(width / (fontMetrics(QStringLiteral("Courier New")).advanceEm * points) + 1e-9));
  }
  qsizetype rows(double points) const {
    const double pitch = fontMetrics(QStringLiteral("Courier New")).lineHeightEm * points;
    qsizetype n = 0;
    while (n < most && textBlockHeightPt(int(n + 1), pitch, points) <= height + 1e-9) ++n;
    return n;
  }
};

// A line broken at blanks into pieces of at most `columns` characters; nothing when a word
// alone is longer.
std::optional<QStringList> wrapped(const QString& line, qsizetype columns) {
  QStringList out;
  QString rest = line.trimmed();
  while (rest.size() > columns) {
    const qsizetype blank = rest.lastIndexOf(u' ', columns);
    if (blank <= 0) return std::nullopt;
    out << rest.left(blank).trimmed();
    rest = rest.mid(blank + 1).trimmed();
  }
  out << rest;
  return out;
}

// Every line within `columns`, wrapped where needed, in at most `rows` lines.
std::optional<QStringList> wrappedBlock(const QStringList& lines, qsizetype columns, qsizetype rows) {
  QStringList out;
  for (const QString& line : lines) {
    const auto pieces = wrapped(line, columns);
    if (!pieces) return std::nullopt;
    out << *pieces;
  }
  if (out.size() > rows) return std::nullopt;
  return out;
}

// A line cut to `columns` at a word where one ends in reach, marked with "…".
QString shortenedTo(const QString& line, qsizetype columns) {
  if (columns <= 0) return {};
  const qsizetype keep = columns - kShortenedMark.size();
  if (keep <= 0) return kShortenedMark.left(columns);
  const qsizetype blank = line.lastIndexOf(u' ', keep);
  const QString head = (blank > keep / 2 ? line.left(blank) : line.left(keep)).trimmed();
  return head + kShortenedMark;
}

}  // namespace

namespace {

FittedBlock fitIn(const QStringList& lines, const Room& room, double points, int joinable) {
  // A sheet whose lines are set below 6 points to fit its labels at all is not set larger.
  const double smallest = std::min(points, kSmallestBlockPoints);
  QStringList block;
  for (const QString& line : lines) block << line.trimmed();
  // The largest size, from the block's own down to the smallest, at which it fits whole:
  // as it stands first, then with lines broken at blanks.
  for (double p = points; p >= smallest - 1e-9; p -= kStepPoints) {
    if (const auto fits = wrappedBlock(block, room.columns(p), room.rows(p))) return {*fits, p, {}};
  }
  FittedBlock out{block, smallest, {}};
  const qsizetype rows = std::max<qsizetype>(1, room.rows(smallest));
  const qsizetype columns = room.columns(smallest);
  // Too tall: street 2 goes after street 1, then the last lines go together.
  if (out.lines.size() > rows && joinable > 0 && joinable < out.lines.size()) {
    out.lines[joinable - 1] += QStringLiteral(", ") + out.lines[joinable];
    out.lines.removeAt(joinable);
  }
  while (out.lines.size() > rows) {
    const QString last = out.lines.takeLast();
    out.lines.last() += QStringLiteral(", ") + last;
  }
  // Lines that fit still break at blanks onto the rows left over; the rest are shortened.
  QStringList fitted;
  for (qsizetype i = 0; i < out.lines.size(); ++i) {
    const QString& line = out.lines[i];
    const qsizetype spare = rows - fitted.size() - (out.lines.size() - i - 1);
    const auto pieces = wrapped(line, columns);
    if (pieces && pieces->size() <= spare) {
      fitted << *pieces;
    } else if (line.size() <= columns) {
      fitted << line;
    } else if (pieces && spare > 1) {
      // As much as the spare rows hold, the rest shortened on the last of them.
      fitted << pieces->mid(0, spare - 1) << shortenedTo(pieces->mid(spare - 1).join(u' '), columns);
      out.shortened << line;
    } else {
      fitted << shortenedTo(line, columns);
      out.shortened << line;
    }
  }
  out.lines = fitted;
  return out;
}

}  // namespace

FittedBlock fitBlock(const QStringList& lines, double widthPt, double heightPt, double points, int joinable) {
  return fitIn(lines, Room{widthPt, heightPt}, points, joinable);
}

FittedBlock fitLine(const QString& line, double widthPt, double points) {
  return fitIn({line}, Room{widthPt, std::numeric_limits<double>::max(), 1}, points, -1);
}
