// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/InputFiles.h"

#include "core/FileNames.h"
#include "core/FileWrites.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

std::mutex inUseGuard;
// Addresses of the path_ of each live InputInUse, guarded by inUseGuard.
std::vector<const QString*> inUse;

}  // namespace

bool files::sameFile(const QString& a, const QString& b) { return sameFile(nativeFileName(a), nativeFileName(b)); }

InputInUse::InputInUse(const QString& path) : path_(path) {
  const std::lock_guard lock(inUseGuard);
  // The object's own member is stored; copying is deleted, and moving with it, so the address
  // stays valid until the destructor removes it.
  inUse.push_back(&path_);
}

InputInUse::~InputInUse() {
  const std::lock_guard lock(inUseGuard);
  inUse.erase(std::find(inUse.begin(), inUse.end(), &path_));
}

QString inputReplacedBy(const QString& output, const QStringList& inputs) {
  QStringList all = inputs;
  {
    const std::lock_guard lock(inUseGuard);
    // Paths are copied under the lock and compared after it, so sameFile's system calls run
    // unlocked; given inputs come first.
    for (const QString* path : inUse) all << *path;
  }
  for (const QString& input : all)
    if (files::sameFile(output, input)) return input;
  return {};
}

QString sameAsInputReason(const QString& input) {
  return QCoreApplication::translate("Messages", "it is the same file as the input %1").arg(QDir::toNativeSeparators(input));
}
