// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting an incomplete tail (an append cut short) off a contact file: the whole file is
// copied first, under a name no earlier copy has.
#include "contacts/ContactFile.h"

#include "core/FileNames.h"
#include "core/FileWrites.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

QString ContactFile::backupPath() const {
  // An earlier copy may be all that is left of someone's contacts: never overwrite it.
  for (int k = 1;; ++k) {
    const QString candidate = path_ + ".bak" + (k == 1 ? QString() : "-" + QString::number(k));
    struct stat s {};
    if (::lstat(nativeFileName(candidate).constData(), &s) != 0 && errno == ENOENT) return candidate;
  }
}

void ContactFile::removeIncompleteTail() {
  if (tailBytes_ == 0) return;
  if (!writable_) throw AppError{Err::PathFileAccess};
  checkStillAtPath();
  struct stat original {};
  if (::fstat(fd_, &original) != 0) throw files::errorFor(errno);
  QString backup;
  // Another program may take the free name first: then the next one.
  do backup = backupPath();
  while (!files::copyToNewFile(fd_, nativeFileName(backup), original.st_mode & 0666));
  // Cutting the tail is itself a change: an append that follows rolls back to here.
  files::truncate(fd_, qint64(recordCount()) * kRecordLength);
  files::flush(fd_);
  tailBytes_ = 0;
  blockStart_ = -1;
  lastBackup_ = backup;
}
