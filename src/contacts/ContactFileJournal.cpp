// SPDX-License-Identifier: GPL-3.0-or-later
// How ContactFile makes a change: in place under its rollback journal (RollbackJournal.h),
// or, in a folder that takes no journal, in place with the old bytes kept in memory to undo
// a change that cannot be completed. And what opening does with the journals it finds: beside
// the file, and through the registry (JournalRegistry.h) beside any other name of it.
#include "contacts/ContactFile.h"

#include "core/FileWrites.h"
#include "contacts/ContactFileParts.h"
#include "contacts/FileIO.h"
#include "contacts/JournalRegistry.h"
#include "contacts/RollbackJournal.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace contactfile;

namespace {

QString nameOf(const QByteArray& path) { return shownName(QFile::decodeName(files::nameOf(path))); }

}  // namespace

QByteArray ContactFile::journalPath() const { return journal::pathFor(realPath_); }

std::vector<QByteArray> ContactFile::journalsOfFile() const {
  std::vector<QByteArray> found;
  if (journal::exists(journalPath())) found.push_back(journalPath());
  for (const QByteArray& other : journalregistry::journalsOf(openDevice_, openInode_))
    if (other != journalPath() && journal::exists(other)) found.push_back(other);
  return found;
}

void ContactFile::undoInterruptedChanges() {
  const QString file = shownName(path_);
  for (const QByteArray& path : journalsOfFile()) {
    // One found through the registry beside another name is left alone unless it is ours:
    // that name may stand for another file by now, whose journal it is.
    const bool beside = path == journalPath();
    const journal::Recovery r = journal::rollBack(path, fd_, beside ? journal::Stranger::SetAside : journal::Stranger::Leave);
    if (r.kind == journal::Recovery::SetAside)
      notes_.push_back({"Journal not applied",
                        QString("%1 was not applied to %2: it %3. ").arg(nameOf(path), file, r.found) +
                            (r.keptAs.isEmpty() ? QString("It could not be moved aside (%1), so %2 cannot be changed "
                                                          "until it is removed.")
                                                      .arg(r.why, file)
                                                : QString("It is kept as %1.").arg(nameOf(r.keptAs)))});
    if (r.kind == journal::Recovery::Kept)
      notes_.push_back({"Unfinished change", QString("An interrupted change to %1 was undone, but its journal %2 could not "
                                                     "be removed (%3), so %1 cannot be changed until it can be.")
                                                 .arg(file, nameOf(path), r.why)});
  }
}

void ContactFile::readAsUndone() {
  const QString file = shownName(path_);
  for (const QByteArray& path : journalsOfFile()) {
    journal::Recovery r;
    const int undone = journal::rolledBackCopy(path, fd_, &r);
    if (undone >= 0) {
      ::close(fd_);
      fd_ = undone;
      blockStart_ = -1;
      notes_.push_back({"Unfinished change", QString("An unfinished change to %1 is pending: it is shown as it was before "
                                                     "that change, which is undone when the file is next opened where "
                                                     "it can be written.")
                                                 .arg(file)});
      return;
    }
    if (r.kind == journal::Recovery::SetAside && path == journalPath())
      notes_.push_back({"Journal not applied", QString("%1 is not applied to %2: it %3.").arg(nameOf(path), file, r.found)});
  }
}

void ContactFile::change(const Edit& edit) {
  if (!writable_) throw AppError{Err::PathFileAccess};
  // An append run's journal holds only the old length: nothing else may change meanwhile.
  if (appends_ == Appends::Begun) throw AppError{Err::PathFileAccess};
  checkStillAtPath();
  // A file made read-only since it was opened says: leave it as it is.
  if (::access(realPath_.constData(), W_OK) != 0) throw files::errorFor(errno);
  blockStart_ = -1;
  std::optional<journal::Writer> saved;
  try {
    saved.emplace(journalPath(), fd_);
  } catch (const AppError& e) {
    // A folder without write rights takes no journal; the data file itself may still take
    // the change in place, undone if it cannot be completed. A delete cannot be made that way.
    if (!fileio::folderRefusesNewFiles(e) || !edit.keepsPositions ||
        ::access(fileio::folderOf(realPath_).constData(), W_OK) == 0)
      throw;
    return changeInPlace(edit);
  }
  changeUnderJournal(edit, *saved);
}

void ContactFile::changeUnderJournal(const Edit& edit, journal::Writer& saved) {
  const qint64 oldSize = size();
  const int count = recordCount();
  // What the change overwrites: the records it edits, or for a delete everything from the
  // first record it drops (the rest moves down).
  const int first = edit.keepsPositions ? edit.first : firstDropped(edit);
  const int last = edit.keepsPositions ? std::min(count, edit.last) : count;
  const qint64 from = qint64(first - 1) * kRecordLength;
  const qint64 regionEnd = edit.keepsPositions ? qint64(last) * kRecordLength : oldSize;
  if (from < regionEnd) saved.saveRegion(from, regionEnd - from);
  saved.seal();
  try {
    if (from < regionEnd) rewriteFrom(edit, first, last);
    files::flush(fd_);
    if (edit.beforeReplace) edit.beforeReplace();
    // The change counts once its journal is gone; a journal that cannot go undoes it.
    saved.remove();
  } catch (...) {
    blockStart_ = -1;
    try {
      journal::rollBack(journalPath(), fd_, journal::Stranger::Leave);
    } catch (const AppError&) {
      // The journal stays; the next open puts the old bytes back.
    }
    throw;
  }
  blockStart_ = -1;
}

void ContactFile::beginAppends() {
  if (!writable_) throw AppError{Err::PathFileAccess};
  checkStillAtPath();
  if (::access(realPath_.constData(), W_OK) != 0) throw files::errorFor(errno);
  // The new records take the place of an incomplete tail; it is kept in the copy first.
  if (tailBytes_ > 0) removeIncompleteTail();
  blockStart_ = -1;
  appendsFrom_ = size();
  try {
    auto saved = std::make_unique<journal::Writer>(journalPath(), fd_);
    saved->seal();
    appendJournal_ = std::move(saved);
  } catch (const AppError& e) {
    // A folder without write rights takes no journal: what was appended is cut off again if
    // the run cannot be completed.
    if (!fileio::folderRefusesNewFiles(e) || ::access(fileio::folderOf(realPath_).constData(), W_OK) == 0) throw;
  }
  appends_ = Appends::Begun;
}

void ContactFile::addAppended(const QByteArray& records) {
  if (size() + records.size() > kMostFileBytes) {
    dropAppends();
    throw AppError{Err::Overflow, "Overflow: " + shownName(path_) + " would grow beyond " + kMostFileText + "."};
  }
  if (appends_ != Appends::Begun) beginAppends();
  try {
    files::writeAt(fd_, records.constData(), records.size(), size());
  } catch (...) {
    dropAppends();
    throw;
  }
  blockStart_ = -1;
}

void ContactFile::keepAppends() {
  if (appends_ == Appends::Begun) try {
      files::flush(fd_);
      if (appendJournal_) appendJournal_->remove();
    } catch (...) {
      dropAppends();
      throw;
    }
  appendJournal_.reset();
  appends_ = Appends::None;
}

void ContactFile::dropAppends() {
  if (appends_ == Appends::Begun) {
    blockStart_ = -1;
    try {
      if (appendJournal_) journal::rollBack(journalPath(), fd_, journal::Stranger::Leave);
      else files::truncate(fd_, appendsFrom_);
    } catch (const AppError&) {
      // The journal stays; the next open cuts the file back.
    }
  }
  appendJournal_.reset();
  appends_ = Appends::None;
}

ContactFile::AppendsAsOne::AppendsAsOne(ContactFile& file)
    : file_(file), owner_(file.appends_ == Appends::None) {
  if (owner_) file_.appends_ = Appends::Asked;
}

ContactFile::AppendsAsOne::~AppendsAsOne() {
  if (owner_ && !kept_) file_.dropAppends();
}

void ContactFile::AppendsAsOne::keep() {
  if (!owner_ || kept_) return;
  kept_ = true;
  file_.keepAppends();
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
    files::flush(fd_);
  } catch (...) {
    // Back to the old content: records rewritten undone.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
      try {
        files::writeAt(fd_, it->before.constData(), kRecordLength, it->offset);
      } catch (const AppError&) {
      }
    blockStart_ = -1;
    throw;
  }
  blockStart_ = -1;
}

