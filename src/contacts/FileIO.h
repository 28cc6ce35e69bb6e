#pragma once
// The system calls under ContactFile, with their failures turned into the program's error
// numbers, and the new file that replaces a data file in one step.
#include "core/AppError.h"

#include <QByteArray>
#include <sys/types.h>

namespace fileio {

// 61 "Disk full", 70 "Permission denied", 76 "Path not found", 75 "Path/File access error"
// or 57 "Device I/O error", from an errno value.
AppError errorFor(int err);

// Writes every byte at offset or throws: a write that stops short is a full disk.
void writeAt(int fd, const char* data, qint64 size, qint64 offset);
// Reads up to size bytes at offset; fewer only at the end of the file.
qint64 readAt(int fd, char* data, qint64 size, qint64 offset);

// Makes a finished rename durable; a failure here loses nothing, so it is not reported.
void syncFolder(const QByteArray& folder);

// The folder part and the name part of a path, as bytes.
QByteArray folderOf(const QByteArray& path);
QByteArray nameOf(const QByteArray& path);

// Removes what an interrupted replacement of target left beside it.
void removeLeftoverReplacements(const QByteArray& target);

// A new, hidden file beside target that takes target's place once it is complete. Until
// commit() the target is untouched; an abandoned replacement removes itself.
class ReplacementFile {
 public:
  // Throws AppError (70 when the folder takes no new file). mode and owner follow the target.
  ReplacementFile(const QByteArray& target, mode_t mode, uid_t owner, gid_t group);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  void append(const char* data, qint64 size);
  void append(const QByteArray& bytes) { append(bytes.constData(), bytes.size()); }
  // Locks the new file (so no other copy can take it the moment it appears), flushes it to
  // disk and renames it over the target. Returns its descriptor, open and locked; the
  // caller owns it from now on.
  int commit();

 private:
  QByteArray target_, temp_;
  int fd_ = -1;
  qint64 size_ = 0;
};

// True when the folder refuses the new file a replacement needs (no write right in it).
bool folderRefusesNewFiles(const AppError& error);

}  // namespace fileio
