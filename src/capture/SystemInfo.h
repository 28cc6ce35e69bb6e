// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window's System Info button: the desktop's system-information program, when
// one is installed.
#include <QString>
#include <QStringList>

class Platform;

namespace capture {

// Tried in this order; the first one found on the search path is started.
inline constexpr const char* kSystemInfoPrograms[] = {"hardinfo2", "hardinfo", "kinfocenter"};

inline const QString kSystemInfoUnavailable = QT_TRANSLATE_NOOP("Messages", "System Information Is Unavailable At This Time");

// The full path of the first system-information program in `searchPaths` (the PATH when
// empty), "" when none is installed.
QString findSystemInfoProgram(const QStringList& searchPaths = {});

// Starts it, or says "System Information Is Unavailable At This Time" when none is
// installed or it does not start.
void startSystemInfo(Platform& platform, const QStringList& searchPaths = {});

}  // namespace capture
