// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/ShippedDocuments.h"

#include "core/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace capture {

QStringList shippedDocumentPlaces(const QString& programDir) {
  // An installed program lives in bin/ beside share/; the build tree's program sits in the
  // build folder itself, with the documents in its share/zentrova/.
  return {QDir::cleanPath(programDir + "/../share/zentrova"), QDir::cleanPath(programDir + "/share/zentrova"),
          QStringLiteral(ZENTROVA_DATADIR)};
}

QString shippedDocument(const char* name, const QString& programDir) {
  for (const QString& place : shippedDocumentPlaces(programDir)) {
    const QFileInfo file(place + "/" + QLatin1String(name));
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

void openShippedDocument(const char* name, Platform& platform, const QString& programDir) {
  const QString path =
      shippedDocument(name, programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir);
  // Asking the desktop to open a file that is not there could show its own error; the
  // program says nothing about a missing document.
  if (!path.isEmpty()) platform.shellOpen(path);
}

}  // namespace capture
