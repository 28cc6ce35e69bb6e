// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/SystemInfo.h"

#include "core/Platform.h"

#include <QStandardPaths>

namespace capture {

// The names are tried in kSystemInfoPrograms order, and the first one found wins. An empty
// `searchPaths` makes findExecutable search the system PATH.
QString findSystemInfoProgram(const QStringList& searchPaths) {
  for (const char* program : kSystemInfoPrograms) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program), searchPaths);
    if (!path.isEmpty()) return path;
  }
  return {};
}

void startSystemInfo(Platform& platform, const QStringList& searchPaths) {
  const QString path = findSystemInfoProgram(searchPaths);
  // Because of the short-circuit an empty path is never started. The same message covers both a
  // missing program and one that fails to start.
  if (path.isEmpty() || !platform.startProgram(path, {}))
    platform.messageBox(kSystemInfoUnavailable, mb::OK, "Zentrova");
}

}  // namespace capture
