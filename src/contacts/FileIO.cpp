// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace fileio {
namespace {

// ".Friends.DAT.new-XXXXXX": what earlier versions wrote beside a data file for each change.
constexpr char kReplacementMark[] = ".new-";
constexpr int kRandomPart = 6;

QByteArray replacementPrefix(const QByteArray& target) { return "." + nameOf(target) + kReplacementMark; }

}  // namespace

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
