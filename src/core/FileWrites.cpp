// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileWrites.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

constexpr qint64 kCopyBytes = 1 << 20;
constexpr int kMostLinks = 40;  // as many as the system follows in one path

QByteArray realPathOf(const QByteArray& path) {
  // realpath with a null buffer allocates the result, freed here; an empty result means some part
  // of the path does not resolve, the file itself included.
  char* real = ::realpath(path.constData(), nullptr);
  if (!real) return {};
  const QByteArray out(real);
  std::free(real);
  return out;
}

}  // namespace

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

QByteArray resolvedTarget(const QByteArray& native) {
  QByteArray path = native;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    if (const QByteArray real = realPathOf(path); !real.isEmpty()) return real;
    // Not there (yet): a name in a folder that is, perhaps a link to a file to be made.
    const QByteArray folder = realPathOf(folderOf(path));
    if (folder.isEmpty()) return path;
    const QByteArray inFolder = (folder == "/" ? folder : folder + "/") + nameOf(path);
    char to[PATH_MAX];
    // A name that is not a link is the file to make; a link is followed, a relative one from its
    // folder: out.pdf -> new/out.pdf in /home/u gives /home/u/new/out.pdf for the next hop.
    const ssize_t n = ::readlink(inFolder.constData(), to, sizeof to);
    if (n < 0) return inFolder;
    const QByteArray link(to, n);
    path = link.startsWith('/') ? link : folder + "/" + link;
  }
  return path;
}

bool sameFile(const QByteArray& a, const QByteArray& b) {
  struct stat sa {}, sb {};
  const bool hasA = ::stat(a.constData(), &sa) == 0, hasB = ::stat(b.constData(), &sb) == 0;
  if (hasA && hasB) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  // When only one of the two exists they are different files.
  return !hasA && !hasB && resolvedTarget(a) == resolvedTarget(b);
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
    // pwrite leaves the file offset alone, so the offset is carried here; an interrupted write is
    // repeated unchanged.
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
    // 0 is the end of the file: the count so far is returned short.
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
  // O_EXCL makes an existing `to` fail with EEXIST, so it is reported as false without being
  // touched.
  const int copy = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (copy < 0 && errno == EEXIST) return false;
  if (copy < 0) throw errorFor(errno);
  try {
    QByteArray chunk(kCopyBytes, Qt::Uninitialized);
    // Whole chunks are read until one comes back short: 2.5 MiB takes reads of 1, 1 and 0.5 MiB;
    // exactly 2 MiB takes a third read of 0 bytes and an empty write.
    for (qint64 at = 0, got = kCopyBytes; got == kCopyBytes; at += got) {
      got = readAt(fromFd, chunk.data(), kCopyBytes, at);
      writeAt(copy, chunk.constData(), got, at);
    }
    flush(copy);
  } catch (...) {
    ::close(copy);
    ::unlink(to.constData());
    // The partial copy is closed and removed already; the original error goes on to the caller.
    throw;
  }
  ::close(copy);
  // Synced only once the copy is whole and closed, so the name made durable is that of a finished
  // file.
  syncFolder(folderOf(to));
  return true;
}

bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL or ENOSYS means the kernel or file system lacks RENAME_NOREPLACE; any other failure,
  // EEXIST included, is returned with errno set.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot refuse for us: look first.
  struct stat s {};
  // lstat, so a link to nothing at `to` still counts as taken; only ENOENT lets the rename go
  // ahead.
  if (::lstat(to.constData(), &s) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT) return false;
  return ::rename(from.constData(), to.constData()) == 0;
}

void removeOwnLeftovers(const QByteArray& folder, const std::function<bool(const QByteArray& name)>& ours,
                        const std::function<bool(const QByteArray& path)>& oursInside) {
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (!ours(QByteArray(entry->d_name))) continue;
    struct stat s {};
    // AT_SYMLINK_NOFOLLOW makes a link report itself, not its target, so links fail S_ISREG and
    // stay.
    if (::fstatat(::dirfd(dir), entry->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode) ||
        s.st_uid != ::geteuid() || now - s.st_mtime < kLeftoverAge)
      continue;
    // oursInside runs after the cheap tests; the unlink result is ignored, so an entry that cannot
    // go simply stays.
    if (oursInside && !oursInside((folder == "/" ? folder : folder + "/") + entry->d_name)) continue;
    ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

bool processGone(qint64 pid) {
  // To kill() 0 and negative numbers name process groups, not one process, so they are never taken
  // as gone.
  if (pid <= 0) return false;
  if (pid > INT_MAX) return true;  // no process has such a number
  // Signal 0 only checks; EPERM means the process runs under another user, so only ESRCH counts as
  // gone.
  return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace files
