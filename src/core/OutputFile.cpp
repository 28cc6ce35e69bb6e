// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OutputFile.h"

#include "core/FileNames.h"
#include "core/InputFiles.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using files::folderOf;
using files::nameOf;
using files::syncFolder;

constexpr char kStageMark[] = ".zentrova-";
constexpr int kRandomPart = 6;
constexpr int kNameAttempts = 100;
// Of the target's name, as much as leaves room in a name (255 bytes) for the mark, a PID
// and the random part.
constexpr qsizetype kNameBytesKept = 200;

QByteArray randomPart() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray part(kRandomPart, '\0');
  for (char& c : part) c = kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
  return part;
}

// "/folder/.NAME.zentrova-PID-RANDOM" for the file `destination`.
QByteArray stageNameFor(const QByteArray& destination) {
  return folderOf(destination) + "/." + nameOf(destination).left(kNameBytesKept) + kStageMark +
         QByteArray::number(::getpid()) + "-" + randomPart();
}

bool allDigits(const QByteArray& s) {
  return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool allLettersOrDigits(const QByteArray& s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// The PID of a staged output's name; 0 for any other name.
qint64 stagingProcess(const QByteArray& name) {
  if (!isStagedOutputName(name)) return 0;
  const QByteArray tail = name.mid(name.lastIndexOf(kStageMark) + qsizetype(sizeof kStageMark - 1));
  return tail.left(tail.indexOf('-')).toLongLong();
}

// Files with no name need /proc to be given one (linkat through /proc/self/fd).
bool canNameUnnamedFiles() {
  static const bool can = ::access("/proc/self/fd", X_OK) == 0;
  return can;
}

// The file system (or an old kernel) has no unnamed files: write under a name instead.
bool noUnnamedFiles(int err) { return err == EOPNOTSUPP || err == EISDIR || err == EINVAL; }

}  // namespace

bool isStagedOutputName(const QByteArray& name) {
  const qsizetype mark = name.lastIndexOf(kStageMark);
  if (!name.startsWith('.') || mark < 2) return false;
  const QByteArray tail = name.mid(mark + qsizetype(sizeof kStageMark - 1));
  const qsizetype dash = tail.indexOf('-');
  return dash > 0 && allDigits(tail.left(dash)) && tail.size() - dash - 1 == kRandomPart &&
         allLettersOrDigits(tail.mid(dash + 1));
}

OutputFileError::OutputFileError(const QString& what, const QString& path, int err)
    : OutputFileError(what, path, QString::fromLocal8Bit(std::strerror(err)), files::errorNamed(err)) {}

OutputFileError::OutputFileError(const QString& what, const QString& p, const QString& reason, Err code)
    : AppError(code, what + " " + QDir::toNativeSeparators(p) + " could not be written: " + reason + "."), path(p) {}

OutputIsInputError::OutputIsInputError(const QString& what, const QString& path, const QString& in)
    : OutputFileError(what, path, sameAsInputReason(in)), input(in) {}

OutputFile::OutputFile(const QString& what, const QString& target, Staging staging, Existing existing)
    : what_(what), target_(target), newOnly_(existing == Existing::Refuse) {
  if (const QString input = inputReplacedBy(target); !input.isNull()) throw OutputIsInputError(what, target, input);
  // A name that is taken, even by a link to nothing, is not ours to write through.
  if (struct stat s {}; newOnly_ && ::lstat(nativeFileName(target).constData(), &s) == 0) throw error(EEXIST);
  destination_ = files::resolvedTarget(nativeFileName(target));
  struct stat s {};
  if (::lstat(destination_.constData(), &s) == 0) {
    if (S_ISLNK(s.st_mode)) throw error(ELOOP);  // links beyond the system's count
    if (S_ISDIR(s.st_mode)) throw error(EISDIR);
    // Replacing a device or a pipe with a regular file would break what the name is for.
    if (!S_ISREG(s.st_mode)) throw error("it is a device, pipe or socket, not a regular file");
    replacesExisting_ = true;
  } else if (errno != ENOENT) {
    throw error(errno);
  }
  const QByteArray folder = folderOf(destination_);
  files::removeOwnLeftovers(folder, [](const QByteArray& name) {
    const qint64 pid = stagingProcess(name);
    return pid > 0 && files::processGone(pid);
  });
  if (staging == Staging::Unnamed && canNameUnnamedFiles()) {
    fd_ = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0 && !noUnnamedFiles(errno)) throw error(errno);
    unnamed_ = fd_ >= 0;
  }
  if (fd_ < 0) openNamed();
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!stage_.isEmpty()) ::unlink(stage_.constData());
}

void OutputFile::openNamed() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const QByteArray name = stageNameFor(destination_);
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
      stage_ = name;
      return;
    }
    if (errno != EEXIST) throw error(errno);
  }
  throw error(EEXIST);
}

// The whole file gets its name in the folder only now, so a killed job leaves nothing.
void OutputFile::nameUnnamed() {
  const QByteArray byNumber = stagePath();
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const QByteArray name = stageNameFor(destination_);
    bool named = ::linkat(AT_FDCWD, byNumber.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    const int err = errno;
    // Without /proc the file itself is named (which older systems allow only to root).
    if (!named && err != EEXIST) named = ::linkat(fd_, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0;
    if (named) {
      stage_ = name;
      return;
    }
    if (err != EEXIST) throw error(err);
  }
  throw error(EEXIST);
}

QByteArray OutputFile::stagePath() const {
  return unnamed_ && stage_.isEmpty() ? "/proc/self/fd/" + QByteArray::number(fd_) : stage_;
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
  if (unnamed_) nameUnnamed();
  const bool placed = newOnly_ ? files::renameNoReplace(stage_, destination_)
                               : ::rename(stage_.constData(), destination_.constData()) == 0;
  if (!placed) throw error(errno);
  stage_.clear();
  ::close(fd_);
  fd_ = -1;
  syncFolder(folderOf(destination_));
}
