// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a contact file, reading its records, and the changes by record. How a change is
// made is ContactFileJournal.cpp; the lock, ContactFileLock.cpp; an incomplete tail,
// ContactFileTornTail.cpp.
#include "contacts/ContactFile.h"

#include "core/FileNames.h"
#include "core/FileWrites.h"
#include "contacts/ContactFileParts.h"
#include "contacts/FileIO.h"
#include "contacts/RollbackJournal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace contactfile;

namespace {

[[noreturn]] void refuseAsNotContactFile(const QString& path, const QString& why) {
  throw ContactFileRefused{Err::InvalidFileFormat, "Not a contact file",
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

}  // namespace

ContactFile::ContactFile(const QString& path, int fd, bool writable)
    : path_(path), inUse_(path), nativePath_(nativeFileName(path)), fd_(fd), writable_(writable) {
  realPath_ = files::resolvedTarget(nativePath_);
  const FileId id = idOfDescriptor(fd_);
  openDevice_ = id.device;
  openInode_ = id.inode;
}

ContactFile::~ContactFile() {
  if (fd_ >= 0) ::close(fd_);  // and with it the lock
}

std::unique_ptr<ContactFile> ContactFile::open(const QString& path) { return openWritable(path, true); }

std::unique_ptr<ContactFile> ContactFile::openWritable(const QString& path, bool create) {
  const QByteArray native = nativeFileName(path);
  refuseUnlessRegularFile(path, native);
  std::unique_ptr<ContactFile> f(new ContactFile(path, openLocked(path, native, create), true));
  // Ours now: a change interrupted by a crash is undone before anything is read.
  f->undoInterruptedChanges();
  f->noteOtherNames();
  f->scan();
  // And what earlier versions left: a lock file, replacements of a killed change.
  fileio::removeStaleLockFile(nativeFileName(lockPathFor(path)));
  fileio::removeLeftoverReplacements(f->realPath_);
  return f;
}

std::unique_ptr<ContactFile> ContactFile::openForReading(const QString& path) {
  const QByteArray native = nativeFileName(path);
  refuseUnlessRegularFile(path, native);
  // Reading never creates a file, whatever lies beside the name.
  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw errno == ENOENT ? AppError{Err::FileNotFound} : files::errorFor(errno);
  std::unique_ptr<ContactFile> f(new ContactFile(path, fd, false));
  // A change a crash interrupted is undone first where the file may be locked for it; where
  // it may not (a read-only disk, no rights, in use), it is undone in memory only.
  if (f->journalsOfFile().empty()) f->noteOtherNames();
  else try {
      f->notes_ = openWritable(path, false)->openingNotes();
    } catch (const AppError&) {
      f->noteOtherNames();
      f->readAsUndone();
    }
  f->scan();
  return f;
}

qint64 ContactFile::size() const {
  struct stat s {};
  if (::fstat(fd_, &s) != 0) throw files::errorFor(errno);
  return s.st_size;
}

void ContactFile::scan() {
  const qint64 bytes = size();
  if (bytes > kMostFileBytes)
    throw ContactFileRefused{Err::Overflow, "Input too large",
                             shownName(path_) + " is larger than " + kMostFileText +
                                 ".\n\nThe file was not opened and has not been changed."};
  tailBytes_ = bytes % kRecordLength;
  damaged_.clear();
  const int count = recordCount();
  // The first record (or what there is of it) decides whether this is a contact file at all.
  QByteArray first(std::min<qint64>(bytes, kRecordLength), Qt::Uninitialized);
  files::readAt(fd_, first.data(), first.size(), 0);
  if (bytes > 0 && !recordMarks(first.constData(), int(first.size())).likeAContact())
    refuseAsNotContactFile(path_, "its first record lacks the field separators and the line end of a contact record.");
  for (int n = 1; n <= count; ++n)
    if (!recordMarks(read(n).bytes().constData()).allRight()) damaged_.push_back(n);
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
    const qint64 got = files::readAt(fd_, block_.data(), kBlockBytes, offset);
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
  QByteArray bytes;
  bytes.reserve(qsizetype(records.size()) * kRecordLength);
  for (const ContactRecord& r : records) bytes += r.bytes();
  if (bytes.isEmpty()) return;
  // One change of its own, or a part of the run it is made in.
  AppendsAsOne run(*this);
  addAppended(bytes);
  run.keep();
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

