#include "contacts/ContactFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kBlockRecords = 256;  // 100 KB a read
constexpr qint64 kBlockBytes = kBlockRecords * kRecordLength;

QString shownName(const QString& path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void refuseAsNotContactFile(const QString& path, const QString& why) {
  throw ContactFileRefused{321, "Not a contact file",
                           shownName(path) + " is not a contact file: " + why +
                               "\n\nThe file was not opened and has not been changed."};
}

// Makes a finished rename durable; a failure here loses nothing, so it is not reported.
void syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Qt reports every failed open alike; tell a missing folder from a file or folder the user
// may not write in, so the message points at the real cause. newFileInFolder: the failure
// was making a new file beside path (a compaction), so the folder's rights count too.
AppError accessError(const QString& path, bool newFileInFolder) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir()) return AppError{76, "Path not found"};
  if (file.exists() && !file.isWritable()) return AppError{70, "Permission denied"};
  if ((newFileInFolder || !file.exists()) && !folder.isWritable()) return AppError{70, "Permission denied"};
  return AppError{75, "Path/File access error"};
}

// Devices, pipes and sockets open without complaint but keep nothing written to them.
void refuseUnlessRegularFile(const QString& path) {
  const QFileInfo info(path);
  if (info.exists() && !info.isDir() && !info.isFile())
    refuseAsNotContactFile(path, "it is a device, pipe or socket, not a file on disk.");
}

}  // namespace

QString ContactFile::lockPathFor(const QString& path) {
  const QFileInfo info(path);
  return info.absolutePath() + "/." + info.fileName() + ".lock";
}

ContactFile::ContactFile(const QString& path, std::unique_ptr<QLockFile> lock)
    : path_(path), lock_(std::move(lock)), file_(path) {}

ContactFile::~ContactFile() = default;

std::unique_ptr<ContactFile> ContactFile::open(const QString& path) {
  if (QFileInfo(path).isDir()) throw AppError{75, "Path/File access error"};
  refuseUnlessRegularFile(path);
  auto lock = std::make_unique<QLockFile>(lockPathFor(path));
  lock->setStaleLockTime(0);  // held for as long as the file is open; only a dead owner frees it
  if (!lock->tryLock(0)) {
    if (lock->error() == QLockFile::LockFailedError)
      throw ContactFileRefused{70, "Contact file in use",
                               shownName(path) + " is open in another copy of Zentrova.\n\n"
                                                 "Close it there, then open it here again."};
    // A folder where no lock can be made (read only): open without one.
    lock.reset();
  }
  std::unique_ptr<ContactFile> f(new ContactFile(path, std::move(lock)));
  f->openHandle(QIODevice::ReadWrite);
  f->checkIsContactFile();
  return f;
}

std::unique_ptr<ContactFile> ContactFile::openForReading(const QString& path) {
  if (QFileInfo(path).isDir()) throw AppError{75, "Path/File access error"};
  refuseUnlessRegularFile(path);
  if (!QFileInfo(path).isFile()) throw AppError{53, "File not found"};
  std::unique_ptr<ContactFile> f(new ContactFile(path, nullptr));
  f->openHandle(QIODevice::ReadOnly);
  f->checkIsContactFile();
  return f;
}

void ContactFile::openHandle(QIODevice::OpenMode mode) {
  file_.setFileName(path_);
  if (!file_.open(mode | QIODevice::Unbuffered)) fail();
  blockStart_ = -1;
  nativePath_ = QFile::encodeName(path_);
  struct stat held {};
  if (::fstat(file_.handle(), &held) == 0) {
    openDevice_ = held.st_dev;
    openInode_ = held.st_ino;
  }
}

[[noreturn]] void ContactFile::fail() const {
  switch (file_.error()) {
    case QFileDevice::ResourceError: throw AppError{61, "Disk full"};
    case QFileDevice::PermissionsError: throw AppError{70, "Permission denied"};
    case QFileDevice::OpenError: throw accessError(path_, false);
    default: throw AppError{57, "Device I/O error"};
  }
}

void ContactFile::checkIsContactFile() const {
  const qint64 size = file_.size();
  if (size % kRecordLength != 0)
    refuseAsNotContactFile(path_, QString("its length of %1 bytes is not a whole number of %2-byte records.")
                                      .arg(size).arg(kRecordLength));
  const int count = recordCount();
  for (int n = 1; n <= count; ++n) {
    const ContactRecord record = read(n);
    const QByteArray& bytes = record.bytes();
    bool ok = bytes[kLineEndOffset] == '\r' && bytes[kLineEndOffset + 1] == '\n';
    for (int offset : kSeparatorOffsets) ok = ok && bytes[offset] == '|';
    if (!ok)
      refuseAsNotContactFile(path_, QString("record %1 lacks the field separators or the line end of a contact record.")
                                        .arg(n));
  }
}

bool ContactFile::stillAtPath() const {
  struct stat named {};
  if (::stat(nativePath_.constData(), &named) != 0) return false;
  return named.st_dev == openDevice_ && named.st_ino == openInode_;
}

void ContactFile::checkStillAtPath(bool everyWrite) const {
  // A file deleted or replaced behind our back would swallow the record unseen. Before each
  // record it is enough to ask the handle whether its file still has a name (one cheap call;
  // a file replaced by a rename has none either); a compaction checks the path itself.
  bool there = false;
  if (everyWrite) {
    struct stat held {};
    there = ::fstat(file_.handle(), &held) == 0 && held.st_nlink > 0;
  } else {
    there = stillAtPath();
  }
  if (!there) throw AppError{53, "File not found: " + shownName(path_) + " was removed or replaced while it was open"};
}

int ContactFile::recordCount() const {
  // Whole records only: a torn tail (never written by this program) is not a record.
  return static_cast<int>(std::min<qint64>(file_.size() / kRecordLength, INT_MAX));
}

ContactRecord ContactFile::read(int n) const {
  if (n < 1) throw AppError{63, "Bad record number"};
  const qint64 offset = qint64(n - 1) * kRecordLength;
  if (!blockHolds(offset)) {
    blockStart_ = -1;
    if (!file_.seek(offset)) fail();
    block_ = file_.read(kBlockBytes);
    if (file_.error() != QFileDevice::NoError) fail();
    block_.truncate(block_.size() - block_.size() % kRecordLength);
    if (block_.isEmpty()) throw AppError{63, "Bad record number"};
    blockStart_ = offset;
  }
  return ContactRecord::fromBytes(QByteArray(block_.constData() + (offset - blockStart_), kRecordLength));
}

bool ContactFile::blockHolds(qint64 offset) const {
  return blockStart_ >= 0 && offset >= blockStart_ && offset + kRecordLength <= blockStart_ + block_.size();
}

void ContactFile::write(int n, const ContactRecord& record) {
  const qint64 offset = qint64(n - 1) * kRecordLength;
  // A record held in the block exists; only others need the file's length.
  const bool held = n >= 1 && blockHolds(offset);
  if (!held && (n < 1 || n > recordCount() + 1)) throw AppError{63, "Bad record number"};
  checkStillAtPath(true);
  if (!file_.seek(offset)) fail();
  if (file_.write(record.bytes()) != kRecordLength) {
    blockStart_ = -1;
    fail();
  }
  if (held) std::memcpy(block_.data() + (offset - blockStart_), record.bytes().constData(), kRecordLength);
}

void ContactFile::append(const ContactRecord& record) { write(recordCount() + 1, record); }

void ContactFile::deleteRecord(int n) {
  if (n < 1 || n > recordCount()) throw AppError{63, "Bad record number"};
  compact(n);
}

void ContactFile::compact(int alsoDrop, const std::function<void()>& beforeReplace) {
  // QSaveFile writes into a new file in the data file's own folder (so the rename never
  // crosses volumes), syncs it to disk and renames it over the data file on commit. Until
  // then the data file is untouched; an abandoned temporary file is discarded, never read.
  checkStillAtPath(false);  // else the rename would put our records over someone else's file
  QSaveFile out(path_);
  out.setDirectWriteFallback(false);
  if (!out.open(QIODevice::WriteOnly)) throw accessError(path_, true);
  const int count = recordCount();
  QByteArray batch;
  batch.reserve(kBlockBytes);
  for (int n = 1; n <= count; ++n) {
    const ContactRecord r = read(n);
    if (n == alsoDrop || r.isMarkedDeleted()) continue;
    batch.append(r.bytes());
    if (batch.size() >= kBlockBytes) {
      if (out.write(batch) != batch.size()) throw AppError{61, "Disk full"};
      batch.clear();
    }
  }
  if (!batch.isEmpty() && out.write(batch) != batch.size()) throw AppError{61, "Disk full"};
  if (beforeReplace) beforeReplace();
  if (!out.commit()) throw accessError(path_, true);
  syncFolder(QFileInfo(path_).absolutePath());
  // Our handle still reads the replaced file; from here on it must read the new one.
  file_.close();
  openHandle(QIODevice::ReadWrite);
}
