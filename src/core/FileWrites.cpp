// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileWrites.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

constexpr qint64 kCopyBytes = 1 << 20;

}  // namespace

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

QByteArray resolvedTarget(const QByteArray& native) {
  char* real = ::realpath(native.constData(), nullptr);
  if (!real) return native;
  const QByteArray out(real);
  std::free(real);
  return out;
}

Err errorNamed(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Err::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return Err::PermissionDenied;
    case ENOENT:
    case ENOTDIR: return Err::PathNotFound;
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EEXIST:
    case EXDEV:
    case EBUSY:
    case ETXTBSY: return Err::PathFileAccess;
    default: return Err::DeviceIO;
  }
}

int writeAll(int fd, const char* data, qint64 size, qint64 offset) noexcept {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(size), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    data += n;
    size -= n;
    offset += n;
  }
  return 0;
}

void writeAt(int fd, const char* data, qint64 size, qint64 offset) {
  if (const int err = writeAll(fd, data, size, offset)) throw errorFor(err);
}

qint64 readAt(int fd, char* data, qint64 size, qint64 offset) {
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, static_cast<size_t>(size - done), offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw errorFor(errno);
    if (n == 0) break;
    done += n;
  }
  return done;
}

void flush(int fd) {
  if (::fdatasync(fd) != 0) throw errorFor(errno);
}

void truncate(int fd, qint64 size) {
  if (::ftruncate(fd, size) != 0) throw errorFor(errno);
}

void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool copyToNewFile(int fromFd, const QByteArray& to, mode_t mode) {
  const int copy = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (copy < 0 && errno == EEXIST) return false;
  if (copy < 0) throw errorFor(errno);
  try {
    QByteArray chunk(kCopyBytes, Qt::Uninitialized);
    for (qint64 at = 0, got = kCopyBytes; got == kCopyBytes; at += got) {
      got = readAt(fromFd, chunk.data(), kCopyBytes, at);
      writeAt(copy, chunk.constData(), got, at);
    }
    flush(copy);
  } catch (...) {
    ::close(copy);
    ::unlink(to.constData());
    throw;
  }
  ::close(copy);
  syncFolder(folderOf(to));
  return true;
}

bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot refuse for us: look first.
  struct stat s {};
  if (::lstat(to.constData(), &s) == 0 || errno != ENOENT) return false;
  return ::rename(from.constData(), to.constData()) == 0;
}

}  // namespace files
