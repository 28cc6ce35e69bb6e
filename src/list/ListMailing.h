// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions the list window asks before it prints labels or envelopes: the selected
// contacts or all listed ones, where on the sheet the first label goes, the envelope size and
// whether a return address goes on. Each asks through the Platform and answers nothing when
// the user cancels.
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

class Platform;

inline const QString kSelectedOrAllTitle = QT_TRANSLATE_NOOP("Messages", "Print selected contacts");
inline const QString kStartPositionTitle = QT_TRANSLATE_NOOP("Messages", "Label position reading L to R");
inline const QString kEnvelopeSizeTitle = QT_TRANSLATE_NOOP("Messages", "Envelope Size");
inline const QString kReturnAddressTitle = QT_TRANSLATE_NOOP("Messages", "Print return address");

// The record numbers to print: when some of the listed rows are selected, the user says
// whether only those (Yes) or all listed (No); Cancel prints nothing.
std::optional<std::vector<int>> recordsToPrint(Platform& platform, const std::vector<int>& listed,
                                               const std::vector<int>& selectedRows);

// A start position 1..labels as typed ("7", " 7 "), else nothing.
std::optional<int> readStartPosition(const QString& answer, int labels);

// Asks for the first position on a sheet of `labels` until one is given; nothing on Cancel.
std::optional<int> askStartPosition(Platform& platform, int labels);

// Asks for the envelope size 1..7 (the main window's list), then, when a return address is
// saved, whether to print it. Nothing on Cancel.
struct EnvelopeChoice {
  int size = 1;
  bool returnAddress = false;
};
std::optional<EnvelopeChoice> askEnvelopeChoice(Platform& platform, bool returnAddressSaved);
