// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ContactFile needs of the folder beside a data file. The writes themselves go through
// core/FileWrites.h.
#include "core/AppError.h"
#include "core/FileWrites.h"

#include <QByteArray>

namespace fileio {

// The folder part and the name part of a path, as bytes.
using files::folderOf;
using files::nameOf;

// Removes the replacement files (".NAME.new-XXXXXX") an earlier version of the program left
// beside target when it was killed in the middle of a change: only such a name, a regular
// file of this user unchanged for an hour (files::removeOwnLeftovers).
void removeLeftoverReplacements(const QByteArray& target);
// Removes the lock file an earlier version kept at lockPath, only when the same holds and
// it names a program of this machine that has ended.
void removeStaleLockFile(const QByteArray& lockPath);

// True when the folder refuses the new file a journal needs (no write right in it).
bool folderRefusesNewFiles(const AppError& error);

}  // namespace fileio
