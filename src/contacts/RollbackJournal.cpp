// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/RollbackJournal.h"

#include "core/FileWrites.h"

#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace journal {
namespace {

constexpr char kHead[] = "ZTVJRNL1";
constexpr char kEnd[] = "ZTVJEND1";
constexpr qint64 kMarkBytes = 8;
constexpr qint64 kCopyBytes = 1 << 20;
constexpr quint64 kFnvStart = 14695981039346656037ull;
constexpr quint64 kFnvPrime = 1099511628211ull;

quint64 fnv(quint64 sum, const char* data, qint64 size) {
  for (qint64 i = 0; i < size; ++i) sum = (sum ^ static_cast<unsigned char>(data[i])) * kFnvPrime;
  return sum;
}

QByteArray number(quint64 n) {
  QByteArray out(8, Qt::Uninitialized);
  qToLittleEndian(n, out.data());
  return out;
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
  bool takeNumber(qint64& n) {
    char raw[8];
    if (!take(raw, 8)) return false;
    n = qint64(qFromLittleEndian<quint64>(raw));
    return n >= 0;
  }
};

// Walks every region of a journal: visit(offset, length, reader) reads or skips its bytes.
// False when the journal is not whole and sealed.
template <class Visit>
bool walk(int fd, qint64 size, qint64& oldLength, Visit visit) {
  Reader r{fd, size};
  char mark[kMarkBytes];
  if (!r.take(mark, kMarkBytes) || std::memcmp(mark, kHead, kMarkBytes) != 0 || !r.takeNumber(oldLength)) return false;
  const qint64 trailer = 2 * kMarkBytes;
  while (r.at < size - trailer) {
    qint64 offset = 0, length = 0;
    if (!r.takeNumber(offset) || !r.takeNumber(length) || length > size - trailer - r.at) return false;
    if (!visit(offset, length, r)) return false;
  }
  const quint64 expected = r.sum;
  char tail[2 * kMarkBytes];
  if (r.at != size - trailer || files::readAt(fd, tail, trailer, r.at) != trailer) return false;
  return qFromLittleEndian<quint64>(tail) == expected && std::memcmp(tail + kMarkBytes, kEnd, kMarkBytes) == 0;
}

}  // namespace

QByteArray pathFor(const QByteArray& dataFile) {
  return files::folderOf(dataFile) + "/." + files::nameOf(dataFile) + "-journal";
}

Writer::Writer(const QByteArray& journalPath, qint64 oldLength, int mode) : path_(journalPath), sum_(kFnvStart) {
  fd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode & 0666);
  if (fd_ < 0) throw files::errorFor(errno);
  try {
    put(kHead, kMarkBytes);
    put(number(quint64(oldLength)).constData(), 8);
  } catch (...) {
    ::close(fd_);
    ::unlink(path_.constData());
    throw;
  }
}

Writer::~Writer() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(path_.constData());
}

void Writer::put(const char* data, qint64 size) {
  files::writeAt(fd_, data, size, at_);
  sum_ = fnv(sum_, data, size);
  at_ += size;
}

void Writer::saveRegion(int dataFd, qint64 offset, qint64 length) {
  put(number(quint64(offset)).constData(), 8);
  put(number(quint64(length)).constData(), 8);
  QByteArray chunk(std::min(length, kCopyBytes), Qt::Uninitialized);
  for (qint64 done = 0; done < length;) {
    const qint64 want = std::min(kCopyBytes, length - done);
    if (files::readAt(dataFd, chunk.data(), want, offset + done) != want) throw AppError{Err::DeviceIO};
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
}

void Writer::remove() {
  ::close(fd_);
  fd_ = -1;
  ::unlink(path_.constData());
}

Recovery rollBack(const QByteArray& journalPath, int dataFd) {
  const int fd = ::open(journalPath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Recovery::NoJournal;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat s {};
  qint64 oldLength = 0;
  const auto skip = [](qint64, qint64 length, Reader& r) {
    QByteArray chunk(std::min(length, kCopyBytes), Qt::Uninitialized);
    for (qint64 done = 0; done < length; done += chunk.size()) {
      chunk.resize(std::min(kCopyBytes, length - done));
      if (!r.take(chunk.data(), chunk.size())) return false;
    }
    return true;
  };
  if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || !walk(fd, s.st_size, oldLength, skip)) {
    ::unlink(journalPath.constData());
    return Recovery::Incomplete;
  }
  // Sealed: every region goes back where it was taken from.
  const auto restore = [dataFd](qint64 offset, qint64 length, Reader& r) {
    QByteArray chunk(std::min(length, kCopyBytes), Qt::Uninitialized);
    for (qint64 done = 0; done < length; done += chunk.size()) {
      chunk.resize(std::min(kCopyBytes, length - done));
      if (!r.take(chunk.data(), chunk.size())) return false;
      files::writeAt(dataFd, chunk.constData(), chunk.size(), offset + done);
    }
    return true;
  };
  walk(fd, s.st_size, oldLength, restore);
  files::truncate(dataFd, oldLength);
  files::flush(dataFd);
  ::unlink(journalPath.constData());
  return Recovery::RolledBack;
}

}  // namespace journal
