// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/RollbackJournal.h"

#include "contacts/JournalRegistry.h"
#include "core/FileWrites.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace journal {
namespace {

constexpr char kHead[] = "ZTVJRNL2";
constexpr char kEarlierHead[] = "ZTVJRNL1";  // kept no identity: never applied
constexpr char kEnd[] = "ZTVJEND1";
constexpr qint64 kMarkBytes = 8;
constexpr qint64 kTrailerBytes = 2 * kMarkBytes;
constexpr qint64 kCheckedBytes = 400;  // one record before each region and the old length
constexpr qint64 kCopyBytes = 1 << 20;
constexpr quint64 kFnvStart = 14695981039346656037ull;
constexpr quint64 kFnvPrime = 1099511628211ull;
constexpr int kSetAsideNames = 100;

quint64 fnv(quint64 sum, const char* data, qint64 size) {
  for (qint64 i = 0; i < size; ++i) sum = (sum ^ static_cast<unsigned char>(data[i])) * kFnvPrime;
  return sum;
}

QByteArray number(quint64 n) {
  QByteArray out(8, Qt::Uninitialized);
  qToLittleEndian(n, out.data());
  return out;
}

QString shown(const QByteArray& path) { return QDir::toNativeSeparators(QFile::decodeName(files::nameOf(path))); }

struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  explicit Descriptor(int f) : fd(f) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { reset(); }
  void reset() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int release() { return std::exchange(fd, -1); }
};

// The checksum of the bytes [at - kCheckedBytes, at) of a file.
quint64 checkBefore(int fd, qint64 at) {
  const qint64 from = std::max<qint64>(0, at - kCheckedBytes);
  QByteArray bytes(at - from, Qt::Uninitialized);
  if (files::readAt(fd, bytes.data(), bytes.size(), from) != bytes.size()) throw AppError{Err::DeviceIO};
  return fnv(kFnvStart, bytes.constData(), bytes.size());
}

// Reads a journal front to back, keeping the checksum of what it has read.
struct Reader {
  int fd;
  qint64 size;
  qint64 at = 0;
  quint64 sum = kFnvStart;

  bool take(char* into, qint64 bytes) {
    if (bytes < 0 || bytes > size - at || files::readAt(fd, into, bytes, at) != bytes) return false;
    sum = fnv(sum, into, bytes);
    at += bytes;
    return true;
  }
  bool takeWord(quint64& n) {
    char raw[8];
    if (!take(raw, 8)) return false;
    n = qFromLittleEndian<quint64>(raw);
    return true;
  }
  // An offset or a length: never negative.
  bool takeNumber(qint64& n) {
    quint64 word = 0;
    if (!takeWord(word)) return false;
    n = qint64(word);
    return n >= 0;
  }
  bool skip(qint64 bytes) {
    QByteArray chunk(std::min(bytes, kCopyBytes), Qt::Uninitialized);
    for (qint64 done = 0; done < bytes; done += chunk.size()) {
      chunk.resize(std::min(kCopyBytes, bytes - done));
      if (!take(chunk.data(), chunk.size())) return false;
    }
    return true;
  }
};

struct Region {
  qint64 offset, length;
  qint64 at;  // where its bytes lie in the journal
  quint64 check;
};

// What a journal says, read whole.
struct Plan {
  bool identified = false;  // device and inode were read
  quint64 device = 0, inode = 0;
  qint64 oldLength = 0;
  quint64 check = 0;
  std::vector<Region> regions;
};

enum class Shape { Sealed, Unsealed, Earlier, Foreign };

Shape read(int fd, qint64 size, Plan& plan) {
  Reader r{fd, size};
  char mark[kMarkBytes] = {};
  const qint64 markBytes = std::min(size, kMarkBytes);
  if (!r.take(mark, markBytes)) return Shape::Foreign;
  if (markBytes == kMarkBytes && std::memcmp(mark, kEarlierHead, kMarkBytes) == 0) return Shape::Earlier;
  // Whatever there is of the mark must be ours: a journal killed while it was begun.
  if (std::memcmp(mark, kHead, size_t(markBytes)) != 0) return Shape::Foreign;
  if (!r.takeWord(plan.device) || !r.takeWord(plan.inode)) return Shape::Unsealed;
  plan.identified = true;
  if (!r.takeNumber(plan.oldLength) || !r.takeWord(plan.check)) return Shape::Unsealed;
  while (r.at < size - kTrailerBytes) {
    Region region{};
    if (!r.takeNumber(region.offset) || !r.takeNumber(region.length) || !r.takeWord(region.check) ||
        region.length > size - kTrailerBytes - r.at)
      return Shape::Unsealed;
    region.at = r.at;
    if (!r.skip(region.length)) return Shape::Unsealed;
    plan.regions.push_back(region);
  }
  const quint64 expected = r.sum;
  char tail[kTrailerBytes];
  if (r.at != size - kTrailerBytes || files::readAt(fd, tail, kTrailerBytes, r.at) != kTrailerBytes) return Shape::Unsealed;
  const bool sealed = qFromLittleEndian<quint64>(tail) == expected && std::memcmp(tail + kMarkBytes, kEnd, kMarkBytes) == 0;
  return sealed ? Shape::Sealed : Shape::Unsealed;
}

// The bytes [from, to) of the data file once the journal's regions are laid over it. The
// caller has made sure every byte below the old length is known.
QByteArray afterRollback(int dataFd, qint64 dataSize, int journalFd, const Plan& plan, qint64 from, qint64 to) {
  QByteArray out(to - from, '\0');
  if (from < dataSize) files::readAt(dataFd, out.data(), std::min(to, dataSize) - from, from);
  for (const Region& r : plan.regions) {
    const qint64 a = std::max(from, r.offset), b = std::min(to, r.offset + r.length);
    if (a < b) files::readAt(journalFd, out.data() + (a - from), b - a, r.at + (a - r.offset));
  }
  return out;
}

quint64 checkAfterRollback(int dataFd, qint64 dataSize, int journalFd, const Plan& plan, qint64 at) {
  const QByteArray bytes = afterRollback(dataFd, dataSize, journalFd, plan, std::max<qint64>(0, at - kCheckedBytes), at);
  return fnv(kFnvStart, bytes.constData(), bytes.size());
}

// What may be written back: only inside the length the journal recorded, and only down to it.
QString outOfBounds(const Plan& plan, qint64 dataSize) {
  for (const Region& r : plan.regions)
    if (r.offset > plan.oldLength || r.length > plan.oldLength - r.offset)
      return QCoreApplication::translate("Messages", "writes at byte %1, past the %2 bytes it recorded").arg(r.offset).arg(plan.oldLength);
  // The file may only shrink to the old length, or grow back to it through bytes the journal
  // holds (a delete cut it short): never by a gap the system would fill with zeros.
  std::vector<Region> sorted = plan.regions;
  std::sort(sorted.begin(), sorted.end(), [](const Region& a, const Region& b) { return a.offset < b.offset; });
  qint64 reach = dataSize;
  for (const Region& r : sorted)
    if (r.offset <= reach) reach = std::max(reach, r.offset + r.length);
  if (plan.oldLength > reach)
    return QCoreApplication::translate("Messages", "would lengthen the file from %1 to %2 bytes").arg(dataSize).arg(plan.oldLength);
  return {};
}

QString kindOf(mode_t mode) {
  if (S_ISLNK(mode)) return QCoreApplication::translate("Messages", "is a symbolic link, not a journal");
  if (S_ISDIR(mode)) return QCoreApplication::translate("Messages", "is a folder, not a journal");
  if (S_ISFIFO(mode)) return QCoreApplication::translate("Messages", "is a pipe (FIFO), not a journal");
  if (S_ISSOCK(mode)) return QCoreApplication::translate("Messages", "is a socket, not a journal");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QCoreApplication::translate("Messages", "is a device, not a journal");
  return QCoreApplication::translate("Messages", "is not a regular file");
}

// A journal looked at, with what it would do.
struct Examined {
  Recovery::Kind kind = Recovery::NoJournal;  // RolledBack: to be applied
  QString found;
  Descriptor journal;
  Plan plan;
  bool identified = false;  // it names a file (device and inode)
};

void examine(const QByteArray& path, int dataFd, Examined& e) {
  struct stat link {};
  if (::lstat(path.constData(), &link) != 0) return;
  e.kind = Recovery::SetAside;
  // Only a regular file is opened: a pipe would block, a device act on being opened.
  if (!S_ISREG(link.st_mode)) {
    e.found = kindOf(link.st_mode);
    return;
  }
  e.journal.fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat s {}, data {};
  if (e.journal.fd < 0) {
    e.found = errno == ELOOP ? kindOf(S_IFLNK) : QCoreApplication::translate("Messages", "cannot be read (%1)").arg(QCoreApplication::translate("Messages", errorText(files::errorNamed(errno))));
    return;
  }
  if (::fstat(e.journal.fd, &s) != 0 || ::fstat(dataFd, &data) != 0) {
    e.found = QCoreApplication::translate("Messages", "cannot be read");
    return;
  }
  if (!S_ISREG(s.st_mode) || s.st_dev != link.st_dev || s.st_ino != link.st_ino) {
    e.found = S_ISREG(s.st_mode) ? QCoreApplication::translate("Messages", "was replaced while it was read") : kindOf(s.st_mode);
    return;
  }
  // Made by the file's owner (or by whoever opens it now, who could write the file anyway).
  if (s.st_uid != data.st_uid && s.st_uid != ::geteuid()) {
    e.found = QCoreApplication::translate("Messages", "belongs to another user (user id %1)").arg(s.st_uid);
    return;
  }
  const Shape shape = read(e.journal.fd, s.st_size, e.plan);
  e.identified = e.plan.identified;
  if (shape == Shape::Foreign) {
    e.found = QCoreApplication::translate("Messages", "is not a journal");
    return;
  }
  if (shape == Shape::Earlier) {
    e.found = QCoreApplication::translate("Messages", "comes from an earlier version of Zentrova and does not say which file it was written for");
    return;
  }
  if (e.plan.identified && (e.plan.device != quint64(data.st_dev) || e.plan.inode != quint64(data.st_ino))) {
    e.found = QCoreApplication::translate("Messages", "is the journal of another file");
    return;
  }
  // Cut short while it was being written: the data file had not been touched.
  if (shape == Shape::Unsealed) {
    e.kind = Recovery::Incomplete;
    return;
  }
  if (const QString bounds = outOfBounds(e.plan, data.st_size); !bounds.isEmpty()) {
    e.found = bounds;
    return;
  }
  // The file as the journal would leave it must be the file as it was: the record before the
  // old length and before each region.
  bool same = checkAfterRollback(dataFd, data.st_size, e.journal.fd, e.plan, e.plan.oldLength) == e.plan.check;
  for (const Region& r : e.plan.regions)
    same = same && checkAfterRollback(dataFd, data.st_size, e.journal.fd, e.plan, r.offset) == r.check;
  if (!same) {
    e.found = QCoreApplication::translate("Messages", "does not match the file: it was replaced or changed after the journal was written");
    return;
  }
  e.kind = Recovery::RolledBack;
}

// Writes the journal's regions into fd and cuts it to the old length.
void restore(const Examined& e, int fd) {
  QByteArray chunk;
  for (const Region& r : e.plan.regions)
    for (qint64 done = 0; done < r.length; done += chunk.size()) {
      chunk.resize(std::min(kCopyBytes, r.length - done));
      if (files::readAt(e.journal.fd, chunk.data(), chunk.size(), r.at + done) != chunk.size())
        throw AppError{Err::DeviceIO};
      files::writeAt(fd, chunk.constData(), chunk.size(), r.offset + done);
    }
  files::truncate(fd, e.plan.oldLength);
}

// "Friends.DAT-journal-not-applied", then "-2", "-3", ...: never over an earlier one.
void setAside(const QByteArray& path, Recovery& r) {
  QByteArray name = files::nameOf(path);
  if (name.startsWith('.')) name.remove(0, 1);
  const QByteArray stem = files::folderOf(path) + "/" + name + "-not-applied";
  for (int k = 1; k <= kSetAsideNames; ++k) {
    const QByteArray candidate = k == 1 ? stem : stem + "-" + QByteArray::number(k);
    if (files::renameNoReplace(path, candidate)) {
      files::syncFolder(files::folderOf(path));
      r.keptAs = candidate;
      return;
    }
    const int err = errno;
    struct stat s {};
    if (::lstat(candidate.constData(), &s) != 0) {
      r.why = QCoreApplication::translate("Messages", errorText(files::errorNamed(err)));
      return;
    }
  }
  r.why = QCoreApplication::translate("Messages", "every name for it is taken");
}

void forget(const QByteArray& path, int dataFd) {
  struct stat data {};
  if (::fstat(dataFd, &data) == 0) journalregistry::remove(data.st_dev, data.st_ino, path);
}

// Removes a journal once the data file no longer needs it: 0, or the errno of why it stays.
int removeJournal(const QByteArray& path) {
  if (::unlink(path.constData()) != 0 && errno != ENOENT) return errno;
  files::syncFolder(files::folderOf(path));
  return 0;
}

}  // namespace

QByteArray pathFor(const QByteArray& dataFile) {
  return files::folderOf(dataFile) + "/." + files::nameOf(dataFile) + "-journal";
}

quint64 checksum(const char* data, qint64 size) { return fnv(kFnvStart, data, size); }

bool exists(const QByteArray& journalPath) {
  struct stat s {};
  return ::lstat(journalPath.constData(), &s) == 0;
}

Writer::Writer(const QByteArray& journalPath, int dataFd) : path_(journalPath), dataFd_(dataFd), sum_(kFnvStart) {
  struct stat data {};
  if (::fstat(dataFd, &data) != 0) throw files::errorFor(errno);
  fd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, data.st_mode & 0666);
  if (fd_ < 0 && errno == EEXIST)
    throw AppError{Err::PathFileAccess, QString("Path/File access error: %1, the journal of an earlier change, is still "
                                                "beside the file and could not be removed")
                                            .arg(shown(path_))};
  if (fd_ < 0) throw files::errorFor(errno);
  try {
    // Made by root for a user's file, it must still be the file owner's to be applied later.
    if ((data.st_uid != ::geteuid() || data.st_gid != ::getegid()) && ::fchown(fd_, data.st_uid, data.st_gid) != 0) {
      // Not allowed: the journal stays ours, which the next open by us accepts.
    }
    device_ = data.st_dev;
    inode_ = data.st_ino;
    const QByteArray head = QByteArray(kHead, kMarkBytes) + number(device_) + number(inode_) +
                            number(quint64(data.st_size)) + number(checkBefore(dataFd, data.st_size));
    put(head.constData(), head.size());
  } catch (...) {
    ::close(fd_);
    ::unlink(path_.constData());
    throw;
  }
}

Writer::~Writer() {
  if (fd_ < 0) return;
  ::close(fd_);
  if (!sealed_) ::unlink(path_.constData());
}

void Writer::put(const char* data, qint64 size) {
  files::writeAt(fd_, data, size, at_);
  sum_ = fnv(sum_, data, size);
  at_ += size;
}

void Writer::saveRegion(qint64 offset, qint64 length) {
  const QByteArray head = number(quint64(offset)) + number(quint64(length)) + number(checkBefore(dataFd_, offset));
  put(head.constData(), head.size());
  QByteArray chunk(std::min(length, kCopyBytes), Qt::Uninitialized);
  for (qint64 done = 0; done < length;) {
    const qint64 want = std::min(kCopyBytes, length - done);
    if (files::readAt(dataFd_, chunk.data(), want, offset + done) != want) throw AppError{Err::DeviceIO};
    put(chunk.constData(), want);
    done += want;
  }
}

void Writer::seal() {
  const QByteArray sum = number(sum_);
  put(sum.constData(), 8);
  put(kEnd, kMarkBytes);
  files::flush(fd_);
  // The journal's name must be on disk before the data file changes, or a crash could
  // leave a changed file and no journal.
  files::syncFolder(files::folderOf(path_));
  sealed_ = true;
  // Another name of the same file (a hard link elsewhere) finds it through the registry.
  journalregistry::add(device_, inode_, path_);
}

void Writer::remove() {
  ::close(fd_);
  fd_ = -1;
  if (const int err = removeJournal(path_))
    throw AppError{files::errorNamed(err), QString("%1: the change was undone, because its journal %2 could not be removed")
                                               .arg(errorText(files::errorNamed(err)), shown(path_))};
  journalregistry::remove(device_, inode_, path_);
}

Recovery rollBack(const QByteArray& journalPath, int dataFd, Stranger stranger) {
  Examined e;
  examine(journalPath, dataFd, e);
  Recovery r;
  r.kind = e.kind;
  r.found = e.found;
  switch (e.kind) {
    case Recovery::NoJournal: return r;
    case Recovery::Incomplete:
      e.journal.reset();
      removeJournal(journalPath);
      forget(journalPath, dataFd);
      return r;
    case Recovery::SetAside:
      e.journal.reset();
      forget(journalPath, dataFd);
      if (stranger == Stranger::Leave) r.kind = Recovery::NotOurs;
      else setAside(journalPath, r);
      return r;
    default: break;
  }
  restore(e, dataFd);
  files::flush(dataFd);
  e.journal.reset();
  if (const int err = removeJournal(journalPath)) {
    r.kind = Recovery::Kept;
    r.why = QCoreApplication::translate("Messages", errorText(files::errorNamed(err)));
    return r;
  }
  forget(journalPath, dataFd);
  return r;
}

int rolledBackCopy(const QByteArray& journalPath, int dataFd, Recovery* found) {
  Examined e;
  examine(journalPath, dataFd, e);
  found->kind = e.kind;
  found->found = e.found;
  if (e.kind != Recovery::RolledBack) return -1;
  Descriptor copy(::memfd_create("zentrova-rolled-back", MFD_CLOEXEC));
  if (copy.fd < 0) throw files::errorFor(errno);
  QByteArray chunk(kCopyBytes, Qt::Uninitialized);
  for (qint64 at = 0, got = kCopyBytes; got == kCopyBytes; at += got) {
    got = files::readAt(dataFd, chunk.data(), kCopyBytes, at);
    files::writeAt(copy.fd, chunk.constData(), got, at);
  }
  restore(e, copy.fd);
  return copy.release();
}

}  // namespace journal
