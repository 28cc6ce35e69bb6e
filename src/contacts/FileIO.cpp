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

// ".Friends.DAT.new-XXXXXX": hidden, and never taken for a data file by the file dialogs.
constexpr char kReplacementMark[] = ".new-";
constexpr int kRandomPart = 6;

QByteArray replacementPrefix(const QByteArray& target) { return "." + nameOf(target) + kReplacementMark; }

}  // namespace

AppError errorFor(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return AppError{61, "Disk full"};
    case EACCES:
    case EPERM:
    case EROFS: return AppError{70, "Permission denied"};
    case ENOENT:
    case ENOTDIR: return AppError{76, "Path not found"};
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP: return AppError{75, "Path/File access error"};
    default: return AppError{57, "Device I/O error"};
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

void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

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

ReplacementFile::ReplacementFile(const QByteArray& target, mode_t mode, uid_t owner, gid_t group)
    : target_(target) {
  temp_ = folderOf(target) + "/" + replacementPrefix(target) + QByteArray(kRandomPart, 'X');
  fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
  if (fd_ < 0) throw errorFor(errno);
  // The replacement keeps the data file's rights (and, when that is allowed, its owner).
  ::fchmod(fd_, mode & 07777);
  if (::geteuid() == 0 && ::fchown(fd_, owner, group) != 0) {
    // Not the owner's file any more, but still whole: keep going.
  }
}

ReplacementFile::~ReplacementFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temp_.constData());
}

void ReplacementFile::append(const char* data, qint64 size) {
  writeAt(fd_, data, size, size_);
  size_ += size;
}

int ReplacementFile::commit() {
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP) throw errorFor(errno);
  if (::fdatasync(fd_) != 0) throw errorFor(errno);
  if (::rename(temp_.constData(), target_.constData()) != 0) throw errorFor(errno);
  syncFolder(folderOf(target_));
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

bool folderRefusesNewFiles(const AppError& error) { return error.number == 70; }

}  // namespace fileio
