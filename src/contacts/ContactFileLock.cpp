// SPDX-License-Identifier: GPL-3.0-or-later
// The lock on an open contact file, and the check that its name still names it. The lock is
// the system's flock on the file itself: it dies with the program, and it means the file,
// whatever name or link it was opened through.
#include "contacts/ContactFile.h"

#include "core/FileWrites.h"
#include "contacts/ContactFileParts.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace contactfile {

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

}  // namespace contactfile

using namespace contactfile;

QString ContactFile::lockPathFor(const QString& path) {
  const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + "/" + path;
  const qsizetype slash = absolute.lastIndexOf('/');
  return absolute.left(slash) + "/." + absolute.mid(slash + 1) + ".lock";
}

int ContactFile::openLocked(const QString& path, const QByteArray& native, bool create) {
  // A copy that replaces the file between our open and our lock leaves us holding the old
  // one: then the path names another file than ours, and we try again.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int fd = ::open(native.constData(), O_RDWR | (create ? O_CREAT : 0) | O_CLOEXEC, 0666);
    if (fd < 0) throw files::errorFor(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      throw ContactFileRefused{Err::PermissionDenied, QT_TRANSLATE_NOOP("Messages", "Contact file in use"),
                               QCoreApplication::translate("Messages", "%1 is open in another copy of Zentrova.\n\n"
                                                                       "Close it there, then open it here again.")
                                   .arg(shownName(path))};
    }
    // (A file system without locks opens the file unlocked, as it always did.)
    if (idOfPath(native) == idOfDescriptor(fd)) return fd;
    ::close(fd);
  }
  throw AppError{Err::PathFileAccess};
}

void ContactFile::noteOtherNames() {
  struct stat s {};
  if (::fstat(fd_, &s) != 0 || s.st_nlink < 2) return;
  // The registry that finds a journal through any name is the user's own.
  notes_.push_back({QT_TRANSLATE_NOOP("Messages", "File with several names"),
                    QCoreApplication::translate("Messages", "%1 has %2 names (hard links). If a change to it is interrupted, the next open through "
                            "any of them undoes the change for you; another user who opens it through another name "
                            "does not see the unfinished change, and should not change the file until you have "
                            "opened it again.")
                        .arg(shownName(path_))
                        .arg(s.st_nlink)});
}

bool ContactFile::stillAtPath() const { return idOfPath(nativePath_) == FileId{openDevice_, openInode_}; }

void ContactFile::checkStillAtPath() const {
  // A file deleted or replaced behind our back would swallow the change unseen, and our
  // replacement would land on someone else's file.
  if (!stillAtPath())
    throw AppError{Err::FileNotFound,
                   QCoreApplication::translate("Messages", "File not found: %1 was removed or replaced while it was open").arg(shownName(path_))};
}

