// SPDX-License-Identifier: GPL-3.0-or-later
// How ContactFile makes a change: in place under its rollback journal (RollbackJournal.h),
// or, in a folder that takes no journal, in place with the old bytes kept in memory to undo
// a change that cannot be completed.
#include "contacts/ContactFile.h"

#include "core/FileWrites.h"
#include "contacts/ContactFileParts.h"
#include "contacts/FileIO.h"
#include "contacts/RollbackJournal.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace contactfile;

QByteArray ContactFile::journalPath() const { return journal::pathFor(realPath_); }

bool ContactFile::hasJournal(const QByteArray& native) {
  return ::access(journal::pathFor(files::resolvedTarget(native)).constData(), F_OK) == 0;
}

void ContactFile::undoInterruptedChange() { journal::rollBack(journalPath(), fd_); }

void ContactFile::change(const Edit& edit) {
  if (!writable_) throw AppError{Err::PathFileAccess};
  checkStillAtPath();
  // A file made read-only since it was opened says: leave it as it is.
  if (::access(realPath_.constData(), W_OK) != 0) throw files::errorFor(errno);
  blockStart_ = -1;
  std::optional<journal::Writer> saved;
  const qint64 oldSize = size();
  try {
    struct stat s {};
    ::fstat(fd_, &s);
    saved.emplace(journalPath(), oldSize, s.st_mode);
  } catch (const AppError& e) {
    // A folder without write rights takes no journal; the data file itself may still take
    // the change in place, undone if it cannot be completed. A delete cannot be made that way.
    if (!fileio::folderRefusesNewFiles(e) || !edit.keepsPositions ||
        ::access(fileio::folderOf(realPath_).constData(), W_OK) == 0)
      throw;
    return changeInPlace(edit);
  }
  changeUnderJournal(edit, *saved, oldSize);
}

void ContactFile::changeUnderJournal(const Edit& edit, journal::Writer& saved, qint64 oldSize) {
  const int count = recordCount();
  // What the change overwrites: the records it edits, or for a delete everything from the
  // first record it drops (the rest moves down). An append overwrites nothing.
  const int first = edit.first == 0 ? count + 1 : edit.keepsPositions ? edit.first : firstDropped(edit);
  const int last = edit.keepsPositions ? std::min(count, edit.last) : count;
  const qint64 from = qint64(first - 1) * kRecordLength;
  const qint64 regionEnd = edit.keepsPositions ? qint64(last) * kRecordLength : oldSize;
  if (from < regionEnd) saved.saveRegion(fd_, from, regionEnd - from);
  saved.seal();
  try {
    if (from < regionEnd) rewriteFrom(edit, first, last);
    if (!edit.appended.isEmpty()) files::writeAt(fd_, edit.appended.constData(), edit.appended.size(), oldSize);
    files::flush(fd_);
    if (edit.beforeReplace) edit.beforeReplace();
  } catch (...) {
    blockStart_ = -1;
    try {
      journal::rollBack(journalPath(), fd_);
    } catch (const AppError&) {
      // The journal stays; the next open puts the old bytes back.
    }
    throw;
  }
  saved.remove();
  blockStart_ = -1;
}

int ContactFile::firstDropped(const Edit& edit) const {
  const int count = recordCount();
  for (int n = 1; n <= count; ++n) {
    QByteArray bytes = read(n).bytes();
    if (!edit.perRecord(n, bytes.data())) return n;
  }
  return count + 1;
}

void ContactFile::rewriteFrom(const Edit& edit, int first, int last) {
  // Block by block: the records of a block are edited where they lie and the kept ones
  // moved down together, so a large change costs a few hundred reads and writes. Writing
  // never overtakes reading: kept records only move towards the front.
  const qint64 from = qint64(first - 1) * kRecordLength;
  const qint64 end = qint64(last) * kRecordLength;
  QByteArray block(kBlockBytes, Qt::Uninitialized);
  qint64 writeAt = from;
  int n = first - 1;
  for (qint64 at = from; at < end; at += kBlockBytes) {
    const qint64 length = std::min(kBlockBytes, end - at);
    if (files::readAt(fd_, block.data(), length, at) != length) throw AppError{Err::DeviceIO};
    qint64 kept = 0;
    for (qint64 offset = 0; offset < length; offset += kRecordLength) {
      char* record = block.data() + offset;
      if (!edit.perRecord(++n, record)) continue;
      if (kept != offset) std::memmove(block.data() + kept, record, kRecordLength);
      kept += kRecordLength;
    }
    files::writeAt(fd_, block.constData(), kept, writeAt);
    writeAt += kept;
  }
  if (edit.keepsPositions) return;
  // An incomplete tail the user chose to keep stays after the last record.
  if (tailBytes_ > 0) {
    QByteArray tail(tailBytes_, Qt::Uninitialized);
    files::readAt(fd_, tail.data(), tailBytes_, end);
    files::writeAt(fd_, tail.constData(), tailBytes_, writeAt);
    writeAt += tailBytes_;
  }
  files::truncate(fd_, writeAt);
}

void ContactFile::changeInPlace(const Edit& edit) {
  const qint64 oldSize = size();
  const int count = recordCount();
  struct Patch {
    qint64 offset;
    QByteArray before;
  };
  std::vector<Patch> done;
  try {
    for (int n = 1; n <= count; ++n) {
      const QByteArray before = read(n).bytes();
      QByteArray after = before;
      if (edit.perRecord) edit.perRecord(n, after.data());
      if (after == before) continue;
      const qint64 offset = qint64(n - 1) * kRecordLength;
      files::writeAt(fd_, after.constData(), kRecordLength, offset);
      done.push_back({offset, before});
    }
    if (!edit.appended.isEmpty()) files::writeAt(fd_, edit.appended.constData(), edit.appended.size(), oldSize);
    files::flush(fd_);
  } catch (...) {
    // Back to the old content: records rewritten undone, anything appended cut off.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
      try {
        files::writeAt(fd_, it->before.constData(), kRecordLength, it->offset);
      } catch (const AppError&) {
      }
    if (::ftruncate(fd_, oldSize) != 0) {
      // Nothing more can be done; the error below is what the user sees.
    }
    blockStart_ = -1;
    throw;
  }
  blockStart_ = -1;
}

