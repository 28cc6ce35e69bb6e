// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/FileIO.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {
namespace {

// ".Friends.DAT.new-XXXXXX": what earlier versions wrote beside a data file for each change.
constexpr char kReplacementMark[] = ".new-";
constexpr int kRandomPart = 6;

QByteArray replacementPrefix(const QByteArray& target) { return "." + nameOf(target) + kReplacementMark; }

}  // namespace

AppError errorFor(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return AppError{Err::DiskFull};
    case EACCES:
    case EPERM:
    case EROFS: return AppError{Err::PermissionDenied};
    case ENOENT:
    case ENOTDIR: return AppError{Err::PathNotFound};
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP: return AppError{Err::PathFileAccess};
    default: return AppError{Err::DeviceIO};
  }
}

void writeAt(int fd, const char* data, qint64 size, qint64 offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(size), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw errorFor(errno);
    if (n == 0) throw errorFor(ENOSPC);
    data += n;
    size -= n;
    offset += n;
  }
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

void removeLeftoverReplacements(const QByteArray& target) {
  const QByteArray folder = folderOf(target);
  const QByteArray prefix = replacementPrefix(target);
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name.size() == prefix.size() + kRandomPart && name.startsWith(prefix))
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

bool folderRefusesNewFiles(const AppError& error) { return error.is(Err::PermissionDenied); }

}  // namespace fileio
