// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every import must keep to, whatever it is given: the records it writes are whole
// contact records, and a file of such records exported and imported again comes back the same.
#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "printing/SilentPlatform.h"
#include "exchange/ContactExport.h"
#include "exchange/ContactImport.h"
#include "exchange/CsvReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzcheck {

// In memory where the system offers it: every run writes and syncs several small files.
inline QTemporaryDir& workDir() {
  static QTemporaryDir dir(QFileInfo("/dev/shm").isWritable() ? "/dev/shm/zentrova-fuzz-XXXXXX"
                                                               : QDir::tempPath() + "/zentrova-fuzz-XXXXXX");
  return dir;
}

inline QString writeFile(const QString& name, const QByteArray& bytes) {
  const QString path = workDir().filePath(name);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(bytes);
  return path;
}

inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Imports `input` into a new, empty contact file (reminders on) and returns its bytes.
inline QByteArray importIntoEmptyFile(const QString& input, const QString& dataName, int* imported = nullptr) {
  const QString data = workDir().filePath(dataName);
  QFile::remove(data);
  SilentPlatform platform;
  ContactSession session;
  session.adopt(ContactFile::open(data), data, dataName, false, false);
  try {
    const ImportResult r = importContacts(session, platform, input);
    if (imported) *imported = r.imported;
  } catch (const AppError&) {
    if (imported) *imported = -1;
  }
  session.close();
  return readFile(data);
}

// Whole records only: 400 bytes each, "|" at every separator, the flag "1", CR LF.
inline void checkRecords(const QByteArray& bytes, int imported) {
  if (bytes.size() % kRecordLength != 0) std::abort();
  if (imported >= 0 && bytes.size() / kRecordLength != imported) std::abort();
  for (qsizetype at = 0; at < bytes.size(); at += kRecordLength) {
    const char* r = bytes.constData() + at;
    for (int offset : kSeparatorOffsets)
      if (r[offset] != '|') std::abort();
    if (r[397] != '1' || r[kLineEndOffset] != '\r' || r[kLineEndOffset + 1] != '\n') std::abort();
    for (int i = 0; i < kLineEndOffset; ++i)
      if (r[i] == '\r' || r[i] == '\n') std::abort();  // line breaks inside a value are flattened
  }
}

// An exported line that carries the own layout's header captions across its cells is taken
// for a repeated header and skipped on the way back.
inline bool repeatsTheHeader(const QByteArray& exported) {
  const QList<QByteArray> lines = exported.split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const auto rows = readCsv(QString::fromLatin1(lines[i]));
    if (!rows.empty() && cellText(rows.front()).contains("Birthdate,Category,Notes")) return true;
  }
  return false;
}

// Export the records in each format and import them into an empty file: the same bytes.
inline void checkRoundTrip(const QByteArray& records) {
  if (records.isEmpty()) return;
  const QString data = writeFile("Source.DAT", records);
  const auto file = ContactFile::openForReading(data);
  for (ExportFormat format : {ExportFormat::Csv, ExportFormat::VCard}) {
    const ExportResult exported = exportContacts(*file, format, workDir().path(), "Source");
    if (!exported.written) std::abort();
    const QByteArray bytes = readFile(exported.path);
    if (format == ExportFormat::Csv && repeatsTheHeader(bytes)) continue;
    int imported = 0;
    const QByteArray back = importIntoEmptyFile(exported.path, "Back.DAT", &imported);
    if (back != records) std::abort();
  }
}

}  // namespace fuzzcheck
