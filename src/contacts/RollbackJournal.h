// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rollback journal of a contact file: before a change touches the data file, the old
// length and the old bytes of every region the change overwrites go into a hidden file
// beside it (".NAME.DAT-journal"), flushed to disk with its folder and entered in the user's
// journal registry (JournalRegistry.h). The change is then made in place and flushed, and
// the journal removed: that removal is the moment the change counts. A crash in between
// leaves the journal, and the next open writes its bytes back. A journal cut short by a
// crash while it was being written (the data file not yet touched) fails its checksum and is
// only removed.
//
// A journal names the file it was written for (device and inode) and carries a checksum of
// the 400 bytes before each region and before the old length, so it is applied only to that
// file as it was left: a file put in its place, a planted or damaged journal are never
// applied. Nor is one that would lengthen the file or write past the length it recorded.
//
// Layout: "ZTVJRNL2", device, inode, old length, checksum of the 400 bytes before it; per
// region: offset, length, checksum of the 400 bytes before it, the bytes; then a 64-bit
// FNV-1a checksum of everything before it and "ZTVJEND1". Numbers are 8-byte little-endian.
#include <QByteArray>
#include <QString>

namespace journal {

// ".Friends.DAT-journal" beside dataFile (links resolved by the caller).
QByteArray pathFor(const QByteArray& dataFile);

// The 64-bit FNV-1a checksum the journal uses.
quint64 checksum(const char* data, qint64 size);

class Writer {
 public:
  // Creates the journal of the file open on dataFd, recording its identity and length, with
  // the file's mode (and, where allowed, its owner). The caller holds the data file's lock
  // and has dealt with any journal it found: one still there refuses the change
  // (Err::PathFileAccess naming it). A folder that takes no new file is
  // Err::PermissionDenied.
  Writer(const QByteArray& journalPath, int dataFd);
  // A journal not yet sealed is removed; a sealed one stays for the next open, unless
  // remove() or a rollback took it.
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Copies length bytes at offset of the data file into the journal.
  void saveRegion(qint64 offset, qint64 length);
  // Writes the trailer, flushes the journal and its folder and enters it in the registry:
  // the data file may change now.
  void seal();
  // The change is flushed: the journal goes, and with it the way back. Throws AppError when
  // it cannot be removed; the change must then be undone (rollBack) and reported as failed.
  void remove();

 private:
  void put(const char* data, qint64 size);

  QByteArray path_;
  int dataFd_;
  int fd_ = -1;
  qint64 at_ = 0;
  quint64 sum_;
  quint64 device_ = 0, inode_ = 0;
  bool sealed_ = false;
};

// What was found under a journal's name and what was done with it.
struct Recovery {
  enum Kind {
    NoJournal,
    Incomplete,  // cut short while being written, before the data file changed: removed
    RolledBack,  // the data file is as it was before the change, the journal removed
    Kept,        // rolled back, but the journal could not be removed (why: the reason)
    SetAside,    // not applied: what was found is in `found`, its new name in `keptAs`
    NotOurs,     // not applied and left where it is (found through the registry)
  };
  Kind kind = NoJournal;
  QString found;       // "a pipe (FIFO)", "the journal of another file", ...
  QByteArray keptAs;   // SetAside: the name it now has; empty when it could not be moved
  QString why;         // Kept, or a SetAside that could not be moved: the reason
};

// How a journal that is not to be applied is treated.
enum class Stranger { SetAside, Leave };

// Checks the journal at journalPath against the data file open on dataFd and, when it is that
// file's sealed journal, writes its bytes back, truncates the file to its old length, flushes
// it and removes the journal. Anything else is never applied: an incomplete journal of this
// file is removed, any other thing set aside under a name that says so (or left alone).
// Throws AppError when the data file could not be restored; the journal then stays.
Recovery rollBack(const QByteArray& journalPath, int dataFd, Stranger stranger = Stranger::SetAside);

// The data file as it will be once its journal is applied, in a new memory file (the caller
// closes it), for reading where the data file may not be written; -1 when the journal is
// not one to apply (its Recovery said in *found, left as it is).
int rolledBackCopy(const QByteArray& journalPath, int dataFd, Recovery* found);

// What may stand under a journal's name: something is there (not followed if a link).
bool exists(const QByteArray& journalPath);

}  // namespace journal
