// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the files that make up ContactFile share: ContactFile.cpp (opening, reading, the
// record-level changes), ContactFileLock.cpp (the lock and the file's identity),
// ContactFileJournal.cpp (how a change is made) and ContactFileTornTail.cpp (cutting an
// incomplete tail). No other code includes it.
#include "contacts/ContactFile.h"

#include <QDir>

#include <climits>
#include <functional>
#include <optional>

namespace contactfile {

// Records are read and rewritten a block at a time.
constexpr qint64 kBlockRecords = 256;  // 100 KB a read
constexpr qint64 kBlockBytes = kBlockRecords * kRecordLength;

// As for every input: a larger file is refused, never read until memory ends (a list of its
// contacts would need gigabytes), and no append takes a file past it.
constexpr qint64 kMostFileBytes = qint64(2) << 30;
inline const char* const kMostFileText = "2 GiB (2,147,483,648 bytes), the most a contact file may hold";

inline QString shownName(const QString& path) { return QDir::toNativeSeparators(path); }

// The file a name or an open descriptor stands for.
struct FileId {
  quint64 device = 0, inode = 0;
  bool operator==(const FileId&) const = default;
};
std::optional<FileId> idOfPath(const QByteArray& native);
FileId idOfDescriptor(int fd);

}  // namespace contactfile

// One change to the records, as ContactFileJournal.cpp makes it (appends are made there too,
// as a run of their own).
struct ContactFile::Edit {
  // Called for each whole record (its 400 bytes); may change them; false leaves it out.
  std::function<bool(int n, char* record)> perRecord;
  bool keepsPositions = true;  // no record left out
  // Records before `first` and after `last` are not touched.
  int first = 1, last = INT_MAX;
  std::function<void()> beforeReplace;
};
