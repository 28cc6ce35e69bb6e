// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/ContactFile.h"

#include "core/FileNames.h"
#include "contacts/FileIO.h"
#include "contacts/RollbackJournal.h"

#include <QDir>

#include <cerrno>
#include <climits>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kBlockRecords = 256;  // 100 KB a read
constexpr qint64 kBlockBytes = kBlockRecords * kRecordLength;

QString shownName(const QString& path) { return QDir::toNativeSeparators(path); }

// The exact bytes of the name, also when they are not valid UTF-8.
QByteArray nativeNameOf(const QString& path) { return nativeFileName(path); }

[[noreturn]] void refuseAsNotContactFile(const QString& path, const QString& why) {
  throw ContactFileRefused{321, "Not a contact file",
                           shownName(path) + " is not a contact file: " + why +
                               "\n\nThe file was not opened and has not been changed."};
}

// Devices, pipes and sockets open without complaint but keep nothing written to them.
void refuseUnlessRegularFile(const QString& path, const QByteArray& native) {
  struct stat info {};
  if (::stat(native.constData(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) throw AppError{Err::PathFileAccess};
  if (!S_ISREG(info.st_mode)) refuseAsNotContactFile(path, "it is a device, pipe or socket, not a file on disk.");
}

struct FileId {
  quint64 device = 0, inode = 0;
  bool operator==(const FileId&) const = default;
};

std::optional<FileId> idOfPath(const QByteArray& native) {
  struct stat s {};
  if (::stat(native.constData(), &s) != 0) return std::nullopt;
  return FileId{s.st_dev, s.st_ino};
}

FileId idOfDescriptor(int fd) {
  struct stat s {};
  ::fstat(fd, &s);
  return FileId{s.st_dev, s.st_ino};
}

}  // namespace

struct ContactFile::Edit {
  // Called for each whole record (its 400 bytes); may change them; false leaves it out.
  std::function<bool(int n, char* record)> perRecord;
  QByteArray appended;         // whole records added after the last one
  bool keepsPositions = true;  // no record left out
  // Records before `first` and after `last` are not touched (0: none is).
  int first = 1, last = INT_MAX;
  std::function<void()> beforeReplace;
};

QString ContactFile::lockPathFor(const QString& path) {
  const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + "/" + path;
  const qsizetype slash = absolute.lastIndexOf('/');
  return absolute.left(slash) + "/." + absolute.mid(slash + 1) + ".lock";
}

ContactFile::ContactFile(const QString& path, int fd, bool writable)
    : path_(path), nativePath_(nativeNameOf(path)), fd_(fd), writable_(writable) {
  realPath_ = files::resolvedTarget(nativePath_);
  const FileId id = idOfDescriptor(fd_);
  openDevice_ = id.device;
  openInode_ = id.inode;
}

ContactFile::~ContactFile() {
  if (fd_ >= 0) ::close(fd_);  // and with it the lock
}

int ContactFile::openLocked(const QString& path, const QByteArray& native) {
  // A copy that replaces the file between our open and our lock leaves us holding the old
  // one: then the path names another file than ours, and we try again.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw fileio::errorFor(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      throw ContactFileRefused{70, "Contact file in use",
                               shownName(path) + " is open in another copy of Zentrova.\n\n"
                                                 "Close it there, then open it here again."};
    }
    // (A file system without locks opens the file unlocked, as it always did.)
    if (idOfPath(native) == idOfDescriptor(fd)) return fd;
    ::close(fd);
  }
  throw AppError{Err::PathFileAccess};
}

std::unique_ptr<ContactFile> ContactFile::open(const QString& path) {
  const QByteArray native = nativeNameOf(path);
  refuseUnlessRegularFile(path, native);
  std::unique_ptr<ContactFile> f(new ContactFile(path, openLocked(path, native), true));
  // Ours now: a change interrupted by a crash is undone before anything is read.
  journal::rollBack(f->journalPath(), f->fd_);
  f->scan();
  // And what earlier versions left: a lock file, replacements of a killed change.
  ::unlink(nativeNameOf(lockPathFor(path)).constData());
  fileio::removeLeftoverReplacements(f->realPath_);
  return f;
}

std::unique_ptr<ContactFile> ContactFile::openForReading(const QString& path) {
  const QByteArray native = nativeNameOf(path);
  refuseUnlessRegularFile(path, native);
  // A change a crash interrupted is undone first where the file may be locked for it;
  // where it may not (no rights, in use), the file is read as it is.
  if (::access(journal::pathFor(files::resolvedTarget(native)).constData(), F_OK) == 0) try {
      ContactFile::open(path);
    } catch (const AppError&) {
    }
  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw errno == ENOENT ? AppError{Err::FileNotFound} : fileio::errorFor(errno);
  std::unique_ptr<ContactFile> f(new ContactFile(path, fd, false));
  f->scan();
  return f;
}

std::unique_ptr<ContactFile> ContactFile::inMemory(const QString& name, const std::vector<ContactRecord>& records) {
  const int fd = ::memfd_create("zentrova-contacts", MFD_CLOEXEC);
  if (fd < 0) throw fileio::errorFor(errno);
  std::unique_ptr<ContactFile> f(new ContactFile(name, fd, false));
  QByteArray bytes;
  bytes.reserve(qsizetype(records.size()) * kRecordLength);
  for (const ContactRecord& r : records) bytes += r.bytes();
  fileio::writeAt(fd, bytes.constData(), bytes.size(), 0);
  return f;
}

qint64 ContactFile::size() const {
  struct stat s {};
  if (::fstat(fd_, &s) != 0) throw fileio::errorFor(errno);
  return s.st_size;
}

void ContactFile::scan() {
  const qint64 bytes = size();
  tailBytes_ = bytes % kRecordLength;
  damaged_.clear();
  const int count = recordCount();
  // The first record (or what there is of it) decides whether this is a contact file at all.
  QByteArray first(std::min<qint64>(bytes, kRecordLength), Qt::Uninitialized);
  fileio::readAt(fd_, first.data(), first.size(), 0);
  if (bytes > 0 && !recordMarks(first.constData(), int(first.size())).likeAContact())
    refuseAsNotContactFile(path_, "its first record lacks the field separators and the line end of a contact record.");
  for (int n = 1; n <= count; ++n)
    if (!recordMarks(read(n).bytes().constData()).allRight()) damaged_.push_back(n);
}

bool ContactFile::stillAtPath() const { return idOfPath(nativePath_) == FileId{openDevice_, openInode_}; }

void ContactFile::checkStillAtPath() const {
  // A file deleted or replaced behind our back would swallow the change unseen, and our
  // replacement would land on someone else's file.
  if (!stillAtPath())
    throw AppError{Err::FileNotFound, "File not found: " + shownName(path_) + " was removed or replaced while it was open"};
}

int ContactFile::recordCount() const {
  // Whole records only: an incomplete tail is not a record.
  return static_cast<int>(std::min<qint64>(size() / kRecordLength, INT_MAX));
}

ContactRecord ContactFile::read(int n) const {
  if (n < 1) throw AppError{Err::BadRecordNumber};
  const qint64 offset = qint64(n - 1) * kRecordLength;
  if (!blockHolds(offset)) {
    blockStart_ = -1;
    block_.resize(kBlockBytes);
    const qint64 got = fileio::readAt(fd_, block_.data(), kBlockBytes, offset);
    block_.truncate(got - got % kRecordLength);
    if (block_.isEmpty()) throw AppError{Err::BadRecordNumber};
    blockStart_ = offset;
  }
  return ContactRecord::fromBytes(QByteArray(block_.constData() + (offset - blockStart_), kRecordLength));
}

bool ContactFile::blockHolds(qint64 offset) const {
  return blockStart_ >= 0 && offset >= blockStart_ && offset + kRecordLength <= blockStart_ + block_.size();
}

void ContactFile::write(int n, const ContactRecord& record) {
  const int count = recordCount();
  if (n < 1 || n > count + 1) throw AppError{Err::BadRecordNumber};
  if (n == count + 1) return append(record);
  Edit edit;
  edit.perRecord = [&](int at, char* bytes) {
    if (at == n) std::memcpy(bytes, record.bytes().constData(), kRecordLength);
    return true;
  };
  edit.first = edit.last = n;
  change(edit);
}

void ContactFile::append(const ContactRecord& record) { appendAll({record}); }

void ContactFile::appendAll(const std::vector<ContactRecord>& records) {
  Edit edit;
  for (const ContactRecord& r : records) edit.appended += r.bytes();
  if (edit.appended.isEmpty()) return;
  edit.first = edit.last = 0;
  // The new records take the place of an incomplete tail; it is kept in the copy first.
  if (tailBytes_ > 0) removeIncompleteTail();
  change(edit);
}

void ContactFile::setReminderFlags(bool on) {
  const int flagAt = layoutOf(Member::ReminderFlag).offset;
  Edit edit;
  edit.perRecord = [&](int, char* bytes) {
    bytes[flagAt] = on ? '1' : '0';
    return true;
  };
  change(edit);
}

void ContactFile::deleteRecord(int n) {
  if (n < 1 || n > recordCount()) throw AppError{Err::BadRecordNumber};
  compact(n);
}

void ContactFile::compact(int alsoDrop, const std::function<void()>& beforeReplace) {
  Edit edit;
  edit.perRecord = [&](int n, char* bytes) {
    return n != alsoDrop && std::memcmp(bytes, kDeletedMarker, sizeof kDeletedMarker - 1) != 0;
  };
  edit.keepsPositions = false;
  edit.beforeReplace = beforeReplace;
  change(edit);
}

void ContactFile::change(const Edit& edit) {
  if (!writable_) throw AppError{Err::PathFileAccess};
  checkStillAtPath();
  // A file made read-only since it was opened says: leave it as it is.
  if (::access(realPath_.constData(), W_OK) != 0) throw fileio::errorFor(errno);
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
    if (!edit.appended.isEmpty()) fileio::writeAt(fd_, edit.appended.constData(), edit.appended.size(), oldSize);
    if (::fdatasync(fd_) != 0) throw fileio::errorFor(errno);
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
    if (fileio::readAt(fd_, block.data(), length, at) != length) throw AppError{Err::DeviceIO};
    qint64 kept = 0;
    for (qint64 offset = 0; offset < length; offset += kRecordLength) {
      char* record = block.data() + offset;
      if (!edit.perRecord(++n, record)) continue;
      if (kept != offset) std::memmove(block.data() + kept, record, kRecordLength);
      kept += kRecordLength;
    }
    fileio::writeAt(fd_, block.constData(), kept, writeAt);
    writeAt += kept;
  }
  if (edit.keepsPositions) return;
  // An incomplete tail the user chose to keep stays after the last record.
  if (tailBytes_ > 0) {
    QByteArray tail(tailBytes_, Qt::Uninitialized);
    fileio::readAt(fd_, tail.data(), tailBytes_, end);
    fileio::writeAt(fd_, tail.constData(), tailBytes_, writeAt);
    writeAt += tailBytes_;
  }
  if (::ftruncate(fd_, writeAt) != 0) throw fileio::errorFor(errno);
}

QByteArray ContactFile::journalPath() const { return journal::pathFor(realPath_); }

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
      fileio::writeAt(fd_, after.constData(), kRecordLength, offset);
      done.push_back({offset, before});
    }
    if (!edit.appended.isEmpty()) fileio::writeAt(fd_, edit.appended.constData(), edit.appended.size(), oldSize);
    if (::fdatasync(fd_) != 0) throw fileio::errorFor(errno);
  } catch (...) {
    // Back to the old content: records rewritten undone, anything appended cut off.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
      try {
        fileio::writeAt(fd_, it->before.constData(), kRecordLength, it->offset);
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

QString ContactFile::backupPath() const {
  // An earlier copy may be all that is left of someone's contacts: never overwrite it.
  for (int k = 1;; ++k) {
    const QString candidate = path_ + ".bak" + (k == 1 ? QString() : "-" + QString::number(k));
    struct stat s {};
    if (::lstat(nativeNameOf(candidate).constData(), &s) != 0 && errno == ENOENT) return candidate;
  }
}

void ContactFile::removeIncompleteTail() {
  if (tailBytes_ == 0) return;
  if (!writable_) throw AppError{Err::PathFileAccess};
  checkStillAtPath();
  int copy = -1;
  QString backup;
  while (copy < 0) {
    backup = backupPath();
    struct stat original {};
    ::fstat(fd_, &original);
    copy = ::open(nativeNameOf(backup).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, original.st_mode & 0666);
    if (copy < 0 && errno != EEXIST) throw fileio::errorFor(errno);
  }
  try {
    const qint64 bytes = size();
    QByteArray chunk;
    for (qint64 at = 0; at < bytes; at += kBlockBytes) {
      chunk.resize(std::min(kBlockBytes, bytes - at));
      chunk.truncate(fileio::readAt(fd_, chunk.data(), chunk.size(), at));
      fileio::writeAt(copy, chunk.constData(), chunk.size(), at);
    }
    if (::fdatasync(copy) != 0) throw fileio::errorFor(errno);
  } catch (...) {
    ::close(copy);
    ::unlink(nativeNameOf(backup).constData());
    throw;
  }
  ::close(copy);
  files::syncFolder(fileio::folderOf(nativeNameOf(backup)));
  // Cutting the tail is itself a change: an append that follows rolls back to here.
  if (::ftruncate(fd_, qint64(recordCount()) * kRecordLength) != 0 || ::fdatasync(fd_) != 0)
    throw fileio::errorFor(errno);
  tailBytes_ = 0;
  blockStart_ = -1;
  lastBackup_ = backup;
}
