// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system calls every file the program writes goes through (output files, contact files,
// their journals and copies), and the one mapping of their failures to the named errors.
// Paths are bytes, as the system takes them (see FileNames.h).
#include "core/AppError.h"

#include <QByteArray>
#include <ctime>
#include <functional>
#include <sys/types.h>

namespace files {

// The folder part and the name part of a path.
QByteArray folderOf(const QByteArray& path);
QByteArray nameOf(const QByteArray& path);
// The file a path ends at: symlinks followed, also a link to a file not there yet (the
// path the file would be made at, its folder resolved). A missing folder or a loop of links
// ends where the following stopped.
QByteArray resolvedTarget(const QByteArray& native);
// True when a and b name one file: the same device and inode, or, when neither is there yet,
// the same path once links are followed.
bool sameFile(const QByteArray& a, const QByteArray& b);

// The named error for an errno value: a full disk or quota is DiskFull, no rights or a
// read-only disk PermissionDenied, a missing folder PathNotFound, a name that cannot be
// used (a folder, too long, taken, busy, on another disk) PathFileAccess, anything else
// DeviceIO.
Err errorNamed(int err);
inline AppError errorFor(int err) { return AppError{errorNamed(err)}; }

// Writes every byte at offset, again after an interrupted or short write. 0 when done, else
// the errno of the failure (ENOSPC for a write that takes nothing).
int writeAll(int fd, const char* data, qint64 size, qint64 offset) noexcept;
// The same; a failure throws errorFor.
void writeAt(int fd, const char* data, qint64 size, qint64 offset);
// Reads up to size bytes at offset; fewer only at the end of the file. Throws errorFor.
qint64 readAt(int fd, char* data, qint64 size, qint64 offset);
// Flushes the file's bytes to disk. Throws errorFor.
void flush(int fd);
// Cuts the file (or lengthens it) to size bytes. Throws errorFor.
void truncate(int fd, qint64 size);
// Makes a finished rename or a new name durable; a failure here loses nothing, so it is
// not reported.
void syncFolder(const QByteArray& folder);

// Copies all of fromFd into a new file `to`, created with mode, flushed, its name synced.
// False when `to` exists already (nothing written). A failed copy is removed; throws errorFor.
bool copyToNewFile(int fromFd, const QByteArray& to, mode_t mode);
// Gives a file another name in the same folder, never over an existing one: false when
// `from` is missing or `to` exists.
bool renameNoReplace(const QByteArray& from, const QByteArray& to);

// How old a file the program left behind must be before it is taken for a leftover: far
// older than any file a running job is still writing.
inline constexpr time_t kLeftoverAge = 60 * 60;
// Removes from folder each entry `ours` accepts by name that is also a regular file (no link,
// no folder), owned by this user, unchanged for kLeftoverAge and, when given, accepted by
// `oursInside` (its whole path given; it may read the file). Anything else stays: a name
// alone never proves a file is ours to delete.
void removeOwnLeftovers(const QByteArray& folder, const std::function<bool(const QByteArray& name)>& ours,
                        const std::function<bool(const QByteArray& path)>& oursInside = {});
// True when no process of that number runs here now (its leftovers are no longer in use).
bool processGone(qint64 pid);

}  // namespace files
