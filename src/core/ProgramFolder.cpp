// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

// Returns the user's folder: $ZENTROVA_HOME, else the documents location (or home plus
// "/Documents" when that is empty) plus "/Zentrova", created first, then made absolute and
// cleaned.
QString programFolder() {
  QString folder = qEnvironmentVariable("ZENTROVA_HOME");
  if (folder.isEmpty()) {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath() + "/Documents";
    folder = documents + "/Zentrova";
  }
  QDir().mkpath(folder);
  return QDir::cleanPath(QDir(folder).absolutePath());
}
