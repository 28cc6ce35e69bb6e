#include "contacts/ContactFile.h"

#include "core/FileNames.h"
#include "contacts/FileIO.h"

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
  if (S_ISDIR(info.st_mode)) throw AppError{75, "Path/File access error"};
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

QByteArray resolved(const QByteArray& native) {
  char* real = ::realpath(native.constData(), nullptr);
  if (!real) return native;
  const QByteArray out(real);
  std::free(real);
  return out;
}

}  // namespace

struct ContactFile::Edit {
  // Called for each whole record (its 400 bytes); may change them; false leaves it out.
  std::function<bool(int n, char* record)> perRecord;
  QByteArray appended;         // whole records added after the last one
  bool keepsPositions = true;  // no record left out, so the change can also be made in place
  std::function<void()> beforeReplace;
};

QString ContactFile::lockPathFor(const QString& path) {
  const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + "/" + path;
  const qsizetype slash = absolute.lastIndexOf('/');
  return absolute.left(slash) + "/." + absolute.mid(slash + 1) + ".lock";
}

ContactFile::ContactFile(const QString& path, int fd, bool writable)
    : path_(path), nativePath_(nativeNameOf(path)), fd_(fd), writable_(writable) {
  realPath_ = resolved(nativePath_);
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
  throw AppError{75, "Path/File access error"};
}

std::unique_ptr<ContactFile> ContactFile::open(const QString& path) {
  const QByteArray native = nativeNameOf(path);
  refuseUnlessRegularFile(path, native);
  std::unique_ptr<ContactFile> f(new ContactFile(path, openLocked(path, native), true));
  f->scan();
  // Ours now: a lock file of an earlier version, and what an interrupted change left.
  ::unlink(nativeNameOf(lockPathFor(path)).constData());
  fileio::removeLeftoverReplacements(f->realPath_);
  return f;
}

std::unique_ptr<ContactFile> ContactFile::openForReading(const QString& path) {
  const QByteArray native = nativeNameOf(path);
  refuseUnlessRegularFile(path, native);
  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw errno == ENOENT ? AppError{53, "File not found"} : fileio::errorFor(errno);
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
    throw AppError{53, "File not found: " + shownName(path_) + " was removed or replaced while it was open"};
}

int ContactFile::recordCount() const {
  // Whole records only: an incomplete tail is not a record.
  return static_cast<int>(std::min<qint64>(size() / kRecordLength, INT_MAX));
}

ContactRecord ContactFile::read(int n) const {
  if (n < 1) throw AppError{63, "Bad record number"};
  const qint64 offset = qint64(n - 1) * kRecordLength;
  if (!blockHolds(offset)) {
    blockStart_ = -1;
    block_.resize(kBlockBytes);
    const qint64 got = fileio::readAt(fd_, block_.data(), kBlockBytes, offset);
    block_.truncate(got - got % kRecordLength);
    if (block_.isEmpty()) throw AppError{63, "Bad record number"};
    blockStart_ = offset;
  }
  return ContactRecord::fromBytes(QByteArray(block_.constData() + (offset - blockStart_), kRecordLength));
}

bool ContactFile::blockHolds(qint64 offset) const {
  return blockStart_ >= 0 && offset >= blockStart_ && offset + kRecordLength <= blockStart_ + block_.size();
}

void ContactFile::write(int n, const ContactRecord& record) {
  const int count = recordCount();
  if (n < 1 || n > count + 1) throw AppError{63, "Bad record number"};
  if (n == count + 1) return append(record);
  Edit edit;
  edit.perRecord = [&](int at, char* bytes) {
    if (at == n) std::memcpy(bytes, record.bytes().constData(), kRecordLength);
    return true;
  };
  change(edit);
}

void ContactFile::append(const ContactRecord& record) { appendAll({record}); }

void ContactFile::appendAll(const std::vector<ContactRecord>& records) {
  Edit edit;
  for (const ContactRecord& r : records) edit.appended += r.bytes();
  if (edit.appended.isEmpty()) return;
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
  if (n < 1 || n > recordCount()) throw AppError{63, "Bad record number"};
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
  if (!writable_) throw AppError{75, "Path/File access error"};
  checkStillAtPath();
  // A file made read-only since it was opened says: leave it as it is (a replacement would
  // not need the right, so ask for it here).
  if (::access(realPath_.constData(), W_OK) != 0) throw fileio::errorFor(errno);
  blockStart_ = -1;
  try {
    replaceWith(edit);
  } catch (const AppError& e) {
    // A folder without write rights takes no new file; the data file itself may still take
    // the change in place. A delete cannot be made that way.
    if (!fileio::folderRefusesNewFiles(e) || !edit.keepsPositions || ::access(fileio::folderOf(realPath_).constData(), W_OK) == 0)
      throw;
    changeInPlace(edit);
  }
}

void ContactFile::replaceWith(const Edit& edit) {
  struct stat original {};
  if (::fstat(fd_, &original) != 0) throw fileio::errorFor(errno);
  fileio::ReplacementFile out(realPath_, original.st_mode, original.st_uid, original.st_gid);
  // Block by block: the records of a block are edited where they lie and the kept ones
  // moved together, so a large file costs a few hundred reads and writes.
  const int count = recordCount();
  const qint64 wholeBytes = qint64(count) * kRecordLength;
  QByteArray block(kBlockBytes, Qt::Uninitialized);
  int n = 0;
  for (qint64 at = 0; at < wholeBytes; at += kBlockBytes) {
    const qint64 length = std::min(kBlockBytes, wholeBytes - at);
    if (fileio::readAt(fd_, block.data(), length, at) != length) throw AppError{57, "Device I/O error"};
    qint64 kept = 0;
    for (qint64 offset = 0; offset < length; offset += kRecordLength) {
      char* record = block.data() + offset;
      if (edit.perRecord && !edit.perRecord(++n, record)) continue;
      if (kept != offset) std::memmove(block.data() + kept, record, kRecordLength);
      kept += kRecordLength;
    }
    out.append(block.constData(), kept);
  }
  out.append(edit.appended);
  // An incomplete tail the user chose to keep stays after the last record (an append has
  // removed it already).
  if (tailBytes_ > 0) {
    QByteArray tail(tailBytes_, Qt::Uninitialized);
    fileio::readAt(fd_, tail.data(), tailBytes_, qint64(count) * kRecordLength);
    out.append(tail);
  }
  if (edit.beforeReplace) edit.beforeReplace();
  adoptDescriptor(out.commit());
}

void ContactFile::adoptDescriptor(int fd) {
  ::close(fd_);
  fd_ = fd;
  blockStart_ = -1;
  const FileId id = idOfDescriptor(fd_);
  openDevice_ = id.device;
  openInode_ = id.inode;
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

void ContactFile::removeIncompleteTail() {
  if (tailBytes_ == 0) return;
  if (!writable_) throw AppError{75, "Path/File access error"};
  checkStillAtPath();
  {
    const QByteArray backup = nativeNameOf(backupPath());
    struct stat original {};
    ::fstat(fd_, &original);
    fileio::ReplacementFile copy(resolved(backup), original.st_mode, original.st_uid, original.st_gid);
    const qint64 bytes = size();
    QByteArray chunk;
    for (qint64 at = 0; at < bytes; at += kBlockBytes) {
      chunk.resize(std::min(kBlockBytes, bytes - at));
      chunk.truncate(fileio::readAt(fd_, chunk.data(), chunk.size(), at));
      copy.append(chunk);
    }
    ::close(copy.commit());
  }
  if (::ftruncate(fd_, qint64(recordCount()) * kRecordLength) != 0 || ::fdatasync(fd_) != 0)
    throw fileio::errorFor(errno);
  tailBytes_ = 0;
  blockStart_ = -1;
}
