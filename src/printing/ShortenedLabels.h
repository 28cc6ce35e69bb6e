// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a label job says besides printing: every label whose lines did not fit whole even at
// the smallest size and were shortened (printing/BlockFit.h). The list labels, the typed labels
// and the return-address labels all say it in these words.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

inline const QString kShortenedLabelsTitle = QT_TRANSLATE_NOOP("Messages", "Labels shortened");
inline const QString kShortenedLabelsMessage =
    "These lines were too long for their labels even at 6 points and were shortened:\n\n";

// A label whose lines did not fit whole: its number (a contact's place in the list, or the
// label's position on the sheet, from 1) and each line shortened, whole.
struct ShortenedLabel {
  int position;
  QStringList lines;
};

// With `strict`, a shortening refuses the job before anything is printed.
struct LabelWarnings {
  bool strict = false;
  std::vector<ShortenedLabel> shortened;
};

// Each line shortened with the label it was on ("Label 3"); neighbours that lost the same lines
// (a sheet of return-address labels) as one range ("Labels 1-80").
struct ShortenedLine {
  QString labels;
  QString line;
};
std::vector<ShortenedLine> shortenedLines(const std::vector<ShortenedLabel>& shortened);

// "Label 3: 1600 Pennsylvania Avenue NW Apt 1204", one a line.
QString shortenedLabelsText(const std::vector<ShortenedLabel>& shortened);
