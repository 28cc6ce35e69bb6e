// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the journal beside a real contact file of three records. Opening never hangs,
// never lengthens the file by more than the journal holds, never leaves the journal in place
// nor writes any file but the contact file (the folder afterwards holds the file and at most
// the journal set aside), and what it leaves opens again unchanged.
//
// So that the fuzzer reaches past the identity check, an input that starts like a journal
// gets the file's own device and inode, and a trailer checksum of zero is filled in.
#include "contacts/ContactFile.h"
#include "contacts/RollbackJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

namespace {

constexpr char kHead[] = "ZTVJRNL2";
constexpr char kEnd[] = "ZTVJEND1";

QByteArray threeRecords() {
  QByteArray bytes;
  for (const char* first : {"Ann", "Bob", "Cy"}) {
    ContactFields f;
    f[FName] = first;
    f[LName] = "Fuzz";
    bytes += ContactRecord::fromFields(f, true).bytes();
  }
  return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The input as the journal of the file at path.
QByteArray aimedAt(const QString& path, QByteArray journal) {
  struct stat s {};
  if (::stat(QFile::encodeName(path).constData(), &s) != 0) std::abort();
  if (journal.startsWith(kHead) && journal.size() >= 24) {
    qToLittleEndian(quint64(s.st_dev), journal.data() + 8);
    qToLittleEndian(quint64(s.st_ino), journal.data() + 16);
  }
  const qsizetype sumAt = journal.size() - 16;
  if (sumAt >= 0 && journal.endsWith(kEnd) && qFromLittleEndian<quint64>(journal.constData() + sumAt) == 0)
    qToLittleEndian(journal::checksum(journal.constData(), sumAt), journal.data() + sumAt);
  return journal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir state;
  static const bool registryAside = qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  static QTemporaryDir dir;
  static const QByteArray three = threeRecords();
  (void)registryAside;
  const QString path = dir.filePath("fuzz.DAT");
  const QString journalPath = dir.filePath(".fuzz.DAT-journal");
  const QString setAside = dir.filePath("fuzz.DAT-journal-not-applied");
  QDir(setAside).removeRecursively();
  QFile::remove(setAside);
  writeFile(path, three);
  const QByteArray journal = aimedAt(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  writeFile(journalPath, journal);

  try {
    const auto file = ContactFile::open(path);
    if (file->recordCount() * kRecordLength > three.size() + journal.size()) std::abort();
  } catch (const AppError&) {
    // A file the journal made no contact file of is refused: an answer, not a failure.
  }
  const QByteArray after = readFile(path);
  if (after.size() > three.size() + journal.size()) std::abort();
  const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  const bool onlyFile = left == QStringList{"fuzz.DAT"};
  const bool keptAside = left == QStringList({"fuzz.DAT", "fuzz.DAT-journal-not-applied"});
  if (!onlyFile && !keptAside) std::abort();
  // A journal set aside was not applied.
  if (keptAside && (after != three || readFile(setAside) != journal)) std::abort();
  // Whatever was done is done once: the next open finds nothing to do.
  try {
    ContactFile::open(path);
  } catch (const AppError&) {
  }
  if (readFile(path) != after) std::abort();
  return 0;
}
