// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved return address envelopes print in their top-left corner.
#include <QStringList>

class Settings;

inline constexpr int kReturnAddressLines = 4;

// Its lines, blank ones left out, at most four; empty when none is saved.
QStringList returnAddressOf(const Settings& settings);
QStringList savedReturnAddress();
void saveReturnAddress(Settings& settings, const QStringList& lines);
