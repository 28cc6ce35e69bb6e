#pragma once
// What every benchmark here shares: a work folder beside the build (not /tmp, so the figures
// are those of an ordinary disk folder) and contact files written once per size and reused.
#include "contacts/ContactRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

inline QTemporaryDir& workDir() {
  static QTemporaryDir dir(QCoreApplication::applicationDirPath() + "/bench-XXXXXX");
  return dir;
}

// NAME<count>.DAT in the work folder, holding make(1) .. make(count).
inline QString contactFileOf(const QString& name, int count, const std::function<ContactRecord(int)>& make) {
  const QString path = workDir().filePath(QString("%1%2.DAT").arg(name).arg(count));
  if (!QFile::exists(path)) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
      for (int i = 1; i <= count; ++i) f.write(make(i).bytes());
  }
  return path;
}
