// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a contact file: opening either refuses the file or reads every record, and
// every record read and written again is the same 400 bytes.
#include "contacts/ContactFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.filePath("fuzz.DAT");
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  try {
    const auto file = ContactFile::openForReading(path);
    const int count = file->recordCount();
    if (qint64(count) * kRecordLength > qint64(size)) std::abort();
    for (int n = 1; n <= count; ++n) {
      const ContactRecord record = file->read(n);
      if (record.bytes().size() != kRecordLength) std::abort();
      const QByteArray stored(reinterpret_cast<const char*>(data) + qint64(n - 1) * kRecordLength, kRecordLength);
      if (record.bytes() != stored) std::abort();
      // What a window shows, written back with the same flag, is a well-formed record.
      const ContactRecord again = ContactRecord::fromFields(record.fields(), record.reminderFlag() == u'1');
      const QByteArray& b = again.bytes();
      if (b.size() != kRecordLength || b[kLineEndOffset] != '\r' || b[kLineEndOffset + 1] != '\n') std::abort();
      for (int offset : kSeparatorOffsets)
        if (b[offset] != '|') std::abort();
    }
  } catch (const AppError&) {
    // Refused, or unreadable: both are answers, not failures.
  }
  return 0;
}
