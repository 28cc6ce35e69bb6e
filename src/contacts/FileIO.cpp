// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/FileIO.h"

#include <QSysInfo>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace fileio {
namespace {

// ".Friends.DAT.new-XXXXXX": what earlier versions wrote beside a data file for each change.
constexpr char kReplacementMark[] = ".new-";
constexpr int kRandomPart = 6;
// An earlier version's lock file is a few short lines; anything longer is no lock of ours.
constexpr qint64 kMostLockBytes = 1024;

QByteArray replacementPrefix(const QByteArray& target) { return "." + nameOf(target) + kReplacementMark; }

bool isRandomPart(const QByteArray& part) {
  return part.size() == kRandomPart && std::all_of(part.begin(), part.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

// "PID\nAPPLICATION\nHOST\n...", as the lock file of earlier versions began, naming a
// program of this machine that has ended. A lock of a running program, of another machine
// (a shared folder) or a file that only bears the name stays.
bool isDeadLock(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  QByteArray bytes(kMostLockBytes + 1, Qt::Uninitialized);
  qint64 got = -1;
  try {
    got = files::readAt(fd, bytes.data(), bytes.size(), 0);
  } catch (const AppError&) {
  }
  ::close(fd);
  if (got < 0 || got > kMostLockBytes) return false;
  const QList<QByteArray> lines = bytes.left(got).split('\n');
  if (lines.size() < 3) return false;
  bool number = false;
  const qint64 pid = lines[0].toLongLong(&number);
  return number && lines[2] == QSysInfo::machineHostName().toUtf8() && files::processGone(pid);
}

}  // namespace

void removeLeftoverReplacements(const QByteArray& target) {
  const QByteArray prefix = replacementPrefix(target);
  files::removeOwnLeftovers(folderOf(target), [&](const QByteArray& name) {
    return name.startsWith(prefix) && isRandomPart(name.mid(prefix.size()));
  });
}

void removeStaleLockFile(const QByteArray& lockPath) {
  const QByteArray lockName = nameOf(lockPath);
  files::removeOwnLeftovers(
      folderOf(lockPath), [&](const QByteArray& name) { return name == lockName; }, isDeadLock);
}

bool folderRefusesNewFiles(const AppError& error) { return error.is(Err::PermissionDenied); }

}  // namespace fileio
