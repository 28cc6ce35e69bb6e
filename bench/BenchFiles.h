// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every benchmark here shares: a work folder beside the build (not /tmp, so the figures
// are those of an ordinary disk folder), contact files written once per size and reused, the
// floor a list is timed against, and main().
#include "contacts/ContactFile.h"
#include "contacts/ContactRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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

// Every record read and turned into its sixteen trimmed fields: what any list of the file costs
// at least.
inline void scanEveryRecordAsFields(benchmark::State& state, const ContactFile& file) {
  for (auto _ : state) {
    const int count = file.recordCount();
    qsizetype chars = 0;
    for (int n = 1; n <= count; ++n) chars += file.read(n).fields()[LName].size();
    benchmark::DoNotOptimize(chars);
  }
}

// App is QCoreApplication, or QApplication where windows or printing are timed.
template <class App>
int runBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
