// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An address block fitted into its label so that no character is lost without a word. In this
// order: a line too wide breaks at a blank onto a spare line of the label; then the whole block
// is set smaller, down to 6 points (or the sheet's own size where that is smaller); only then is
// a line shortened, at a word, with "…". A block
// too tall even at 6 points first joins a line that may share the one above it (street 2 after
// street 1), then puts its last lines together, shortened as needed.
#include <QStringList>

inline constexpr double kSmallestBlockPoints = 6;
inline const QString kShortenedMark = QStringLiteral("…");

struct FittedBlock {
  QStringList lines;
  double points = 0;
  QStringList shortened;  // each line that lost characters, whole, as it was meant to print
};

// `lines` set in "Courier New" from `points` into a room `widthPt` wide and `heightPt` high
// (the label less its margins). `joinable` is a line that may go after the one above it,
// joined by ", ", when the block is too tall; -1 when none may.
FittedBlock fitBlock(const QStringList& lines, double widthPt, double heightPt, double points, int joinable = -1);

// A line that keeps a place of its own (a typed label's line, whose neighbours stay where they
// are): never broken onto another line, only set smaller and then shortened.
FittedBlock fitLine(const QString& line, double widthPt, double points);
