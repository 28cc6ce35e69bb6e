// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rollback journal of a contact file: before a change touches the data file, the old
// length and the old bytes of every region the change overwrites go into a hidden file
// beside it (".NAME.DAT-journal"), flushed to disk with its folder. The change is then made
// in place and flushed, and the journal removed. A crash in between leaves the journal,
// and the next open writes its bytes back. A journal cut short by a crash while it was
// being written (the data file not yet touched) fails its checksum and is only removed.
//
// Layout: "ZTVJRNL1", old length, then per region: offset, length, bytes; then a 64-bit
// FNV-1a checksum of everything before it and "ZTVJEND1". Numbers are 8-byte little-endian.
#include <QByteArray>

namespace journal {

// ".Friends.DAT-journal" beside dataFile (links resolved by the caller).
QByteArray pathFor(const QByteArray& dataFile);

class Writer {
 public:
  // Creates the journal (replacing an old one: the caller holds the data file's lock, and
  // has rolled back any journal it found). Throws AppError; a folder that takes no new
  // file is Err::PermissionDenied.
  Writer(const QByteArray& journalPath, qint64 oldLength, int mode);
  ~Writer();  // an unfinished journal is removed
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Copies length bytes at offset of the data file into the journal.
  void saveRegion(int dataFd, qint64 offset, qint64 length);
  // Writes the trailer and flushes the journal and its folder: the data file may change now.
  void seal();
  // The change is flushed: the journal goes.
  void remove();

 private:
  void put(const char* data, qint64 size);

  QByteArray path_;
  int fd_ = -1;
  qint64 at_ = 0;
  quint64 sum_;
};

// What a journal beside a data file held and what was done with it.
enum class Recovery { NoJournal, Incomplete, RolledBack };

// Writes a sealed journal's bytes back into dataFd, truncates it to its old length, flushes
// it and removes the journal. An incomplete journal is only removed. Throws AppError when the
// data file could not be restored; the journal then stays for the next try.
Recovery rollBack(const QByteArray& journalPath, int dataFd);

}  // namespace journal
