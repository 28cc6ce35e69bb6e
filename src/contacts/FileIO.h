// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system calls under ContactFile, with their failures turned into the program's error
// numbers.
#include "core/AppError.h"
#include "core/OutputFile.h"

#include <QByteArray>

namespace fileio {

// 61 "Disk full", 70 "Permission denied", 76 "Path not found", 75 "Path/File access error"
// or 57 "Device I/O error", from an errno value.
AppError errorFor(int err);

// Writes every byte at offset or throws: a write that stops short is a full disk.
void writeAt(int fd, const char* data, qint64 size, qint64 offset);
// Reads up to size bytes at offset; fewer only at the end of the file.
qint64 readAt(int fd, char* data, qint64 size, qint64 offset);

// The folder part and the name part of a path, as bytes.
using files::folderOf;
using files::nameOf;

// Removes the replacement files an earlier version of the program left beside target
// when it was killed in the middle of a change.
void removeLeftoverReplacements(const QByteArray& target);

// True when the folder refuses the new file a journal needs (no write right in it).
bool folderRefusesNewFiles(const AppError& error);

}  // namespace fileio
