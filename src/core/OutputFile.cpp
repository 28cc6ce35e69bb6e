// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OutputFile.h"

#include "core/FileNames.h"

#include <QDir>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using files::folderOf;
using files::nameOf;
using files::syncFolder;

constexpr int kRandomPart = 6;        // mkostemp's XXXXXX
constexpr time_t kLeftoverAge = 60;   // older than any running job's file can be unflushed

QByteArray extensionOf(const QByteArray& name) {
  const qsizetype dot = name.lastIndexOf('.');
  return dot <= 0 ? QByteArray() : name.mid(dot);
}

bool isRandomPart(const QByteArray& part) {
  if (part.size() != kRandomPart) return false;
  for (char c : part)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// ".OUT.pdf.a1B2c3" left by a killed job writing OUT.pdf: a hidden file of ours, ending in
// the target's extension and a random part, not changed for a minute.
void removeLeftovers(const QByteArray& folder, const QByteArray& extension) {
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (!name.startsWith('.') || name.size() < 2 + kRandomPart + extension.size()) continue;
    const QByteArray random = name.right(kRandomPart);
    const QByteArray rest = name.chopped(kRandomPart + 1);
    if (name[name.size() - kRandomPart - 1] != '.' || !isRandomPart(random) || rest.size() < 2 ||
        extensionOf(rest) != extension)
      continue;
    struct stat s {};
    if (::fstatat(::dirfd(dir), entry->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode) ||
        s.st_uid != ::geteuid() || now - s.st_mtime < kLeftoverAge)
      continue;
    ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace

OutputFileError::OutputFileError(const QString& what, const QString& path, int err)
    : OutputFileError(what, path, QString::fromLocal8Bit(std::strerror(err)), files::errorNamed(err)) {}

OutputFileError::OutputFileError(const QString& what, const QString& p, const QString& reason, Err code)
    : AppError(code, what + " " + QDir::toNativeSeparators(p) + " could not be written: " + reason + "."), path(p) {}

OutputFile::OutputFile(const QString& what, const QString& target) : what_(what), target_(target) {
  destination_ = files::resolvedTarget(nativeFileName(target));
  struct stat s {};
  if (::stat(destination_.constData(), &s) == 0) {
    if (S_ISDIR(s.st_mode)) throw error(EISDIR);
    // Replacing a device or a pipe with a regular file would break what the name is for.
    if (!S_ISREG(s.st_mode)) throw error("it is a device, pipe or socket, not a regular file");
    replacesExisting_ = true;
  }
  const QByteArray folder = folderOf(destination_);
  removeLeftovers(folder, extensionOf(nameOf(destination_)));
  stage_ = folder + "/." + nameOf(destination_) + "." + QByteArray(kRandomPart, 'X');
  fd_ = ::mkostemp(stage_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    const int err = errno;
    stage_.clear();
    throw error(err);
  }
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!stage_.isEmpty()) ::unlink(stage_.constData());
}

void OutputFile::write(const char* data, qint64 size) {
  if (const int err = files::writeAll(fd_, data, size, written_)) throw error(err);
  written_ += size;
}

void OutputFile::keepAttributesOf(const QByteArray& original) {
  struct stat s {};
  if (!replacesExisting_ || ::stat(original.constData(), &s) != 0) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    return;
  }
  // The owner first: changing it clears set-id bits, which the mode then puts back. Only
  // root may give a file away; anyone may keep a group they belong to.
  if (::fchown(fd_, s.st_uid, s.st_gid) != 0 && ::fchown(fd_, -1, s.st_gid) != 0) {
    // The new file stays ours; it is still whole.
  }
  ::fchmod(fd_, s.st_mode & 07777);
  // ACLs are extended attributes too ("system.posix_acl_access"), so one copy keeps both.
  const ssize_t listSize = ::listxattr(original.constData(), nullptr, 0);
  if (listSize <= 0) return;
  QByteArray names(listSize, '\0');
  const ssize_t got = ::listxattr(original.constData(), names.data(), size_t(names.size()));
  if (got <= 0) return;
  for (const QByteArray& name : names.left(got).split('\0')) {
    if (name.isEmpty()) continue;
    const ssize_t valueSize = ::getxattr(original.constData(), name.constData(), nullptr, 0);
    if (valueSize < 0) continue;
    QByteArray value(valueSize, '\0');
    const ssize_t read = ::getxattr(original.constData(), name.constData(), value.data(), size_t(value.size()));
    if (read >= 0) ::fsetxattr(fd_, name.constData(), value.constData(), size_t(read), 0);
  }
}

void OutputFile::commit() {
  // Bytes a writer put there by name are flushed with ours: it is the same file.
  keepAttributesOf(destination_);
  if (::fdatasync(fd_) != 0) throw error(errno);
  if (::rename(stage_.constData(), destination_.constData()) != 0) throw error(errno);
  stage_.clear();
  ::close(fd_);
  fd_ = -1;
  syncFolder(folderOf(destination_));
}
