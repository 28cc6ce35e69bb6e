// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open contact file: a headerless run of 400-byte records, numbered from 1. This is
// the only code that touches a data file's bytes.
#include "core/AppError.h"
#include "core/InputFiles.h"
#include "contacts/ContactRecord.h"
#include "contacts/ContactSource.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

namespace journal {
class Writer;
}

// Open refuses a file it must not touch (not a contact file, open in another copy of the
// program). The file is left as it was; the caller shows the text in a message box with
// this title instead of the run-time error box.
struct ContactFileRefused : AppError {
  QString title;
  ContactFileRefused(Err code, QString boxTitle, QString text)
      : AppError(code, std::move(text)), title(std::move(boxTitle)) {}
};

class ContactFile : public ContactSource {
 public:
  // Opens for reading and writing, creating a missing file empty. Holds the system's lock
  // on the file itself while open, so a second copy of the program (or this one, through
  // another name or a link) cannot write to it at the same time; the lock dies with the
  // program. Throws ContactFileRefused (not a contact file, in use) or AppError.
  static std::unique_ptr<ContactFile> open(const QString& path);
  // Read only, no lock, never creates: for inspecting a file from the command line. A change
  // a crash interrupted is undone first where the file may be written; where it may not (a
  // read-only disk, no rights, in use), the file reads as it will be once it is undone.
  static std::unique_ptr<ContactFile> openForReading(const QString& path);
  ~ContactFile() override;
  ContactFile(const ContactFile&) = delete;
  ContactFile& operator=(const ContactFile&) = delete;

  // Whole records: file length / 400, taken from the file each call.
  int recordCount() const;
  // 1-based; Err::BadRecordNumber for a number outside 1..count.
  ContactRecord read(int n) const;

  // The records as contacts: recordCount() and read(n).contact().
  int count() const override { return recordCount(); }
  Contact contact(int n) const override { return read(n).contact(); }
  // The contact as a record (cut to widths): write, append, deleteRecord, setReminderFlags.
  void add(const Contact& c) override { append(ContactRecord::fromContact(c)); }
  void replace(int n, const Contact& c) override { write(n, ContactRecord::fromContact(c)); }
  void remove(int n) override { deleteRecord(n); }
  void setReminders(bool on) override { setReminderFlags(on); }

  // Every change below is all or nothing, made in place under a rollback journal (see
  // RollbackJournal.h): a crash, a full disk or a killed program leaves the old content or
  // the new, whole, once the file is opened again. The file keeps its inode, so its links,
  // owner, rights, ACLs and extended attributes stay. A full disk is Err::DiskFull ("Disk full")
  // and leaves the file as it was; an append needs room only for what it adds. In a folder
  // that takes no new file (no journal) the change is made in place and undone if it cannot
  // be completed; a delete is refused there.

  // Replaces record n; n == count + 1 appends.
  void write(int n, const ContactRecord& record);
  void append(const ContactRecord& record);
  // Many records in one change.
  void appendAll(const std::vector<ContactRecord>& records);
  class AppendsAsOne;
  // Every record's ReminderFlag.
  void setReminderFlags(bool on);
  // Removes record n (and any record already carrying the deletion marker); later records
  // move down by one. See compact().
  void deleteRecord(int n);
  // Moves the records after those marked deleted (and after record `alsoDrop` when given)
  // down over them. beforeReplace runs once the change is made, before it is kept; if it
  // throws, the data file is put back exactly as it was.
  void compact(int alsoDrop = 0, const std::function<void()>& beforeReplace = {});

  // What opening found. Bytes after the last whole record (an append cut short by an
  // earlier crash or another program), and the records whose separators or line end are
  // not where a contact record has them; those are read as stored.
  qint64 incompleteTailBytes() const { return tailBytes_; }
  const std::vector<int>& damagedRecords() const { return damaged_; }
  // Copies the file to backupPath(), then cuts the incomplete bytes off.
  void removeIncompleteTail();
  // Where the copy goes: NAME.bak, or NAME.bak-2, -3, ... when that exists already.
  QString backupPath() const;
  // The copy the last removeIncompleteTail() made; empty when none.
  QString lastBackup() const { return lastBackup_; }

  // What opening had to say about the file beyond its records: a journal not applied (and
  // what it was), an unfinished change shown undone, a file with several names.
  struct Note {
    QString title, text;
  };
  const std::vector<Note>& openingNotes() const { return notes_; }

  QString path() const override { return path_; }
  // The path still names the file this handle has open (not removed, renamed or replaced
  // since it was opened). Changes refuse to go anywhere else.
  bool stillAtPath() const;

  // Where earlier versions kept a lock file (beside the data file, hidden). The lock is now
  // the system's own; opening removes such a file once it is surely stale (see FileIO.h).
  static QString lockPathFor(const QString& path);
  // The file opened for writing and locked (a vCard file is locked the same way); "Contact
  // file in use" when another copy holds it. Throws ContactFileRefused or AppError.
  static int openLocked(const QString& path, const QByteArray& native, bool create);

 private:
  struct Edit;
  ContactFile(const QString& path, int fd, bool writable);
  void scan();
  qint64 size() const;
  bool blockHolds(qint64 offset) const;

  static std::unique_ptr<ContactFile> openWritable(const QString& path, bool create);

  // The lock and the file's identity (ContactFileLock.cpp).
  void noteOtherNames();
  void checkStillAtPath() const;

  // How a change is made (ContactFileJournal.cpp).
  std::vector<QByteArray> journalsOfFile() const;
  void undoInterruptedChanges();
  void readAsUndone();
  void change(const Edit& edit);
  void changeUnderJournal(const Edit& edit, journal::Writer& saved);
  void beginAppends();
  void addAppended(const QByteArray& records);
  void keepAppends();
  void dropAppends();
  int firstDropped(const Edit& edit) const;
  void rewriteFrom(const Edit& edit, int first, int last);
  void changeInPlace(const Edit& edit);
  QByteArray journalPath() const;

  QString path_;
  InputInUse inUse_;       // while open, no output of this process replaces it
  QByteArray nativePath_;  // the path as the system takes it
  QByteArray realPath_;    // the file itself, links resolved: its journal goes beside it
  int fd_ = -1;
  bool writable_ = false;
  quint64 openDevice_ = 0, openInode_ = 0;
  qint64 tailBytes_ = 0;
  QString lastBackup_;
  std::vector<int> damaged_;
  std::vector<Note> notes_;
  // An append run (AppendsAsOne): asked for, then begun at its first record.
  enum class Appends { None, Asked, Begun } appends_ = Appends::None;
  qint64 appendsFrom_ = 0;
  std::unique_ptr<journal::Writer> appendJournal_;
  // Records are read a block at a time: a full scan costs a few hundred system calls, not
  // one per record. Every change drops the block.
  mutable QByteArray block_;
  mutable qint64 blockStart_ = -1;
};

// Every append while it lives is one change, whatever its size (an import): until keep(), a
// crash, a failure or its end leaves the file as it was before the first. Its journal holds
// only the old length. Other changes are refused meanwhile.
class ContactFile::AppendsAsOne {
 public:
  explicit AppendsAsOne(ContactFile& file);
  ~AppendsAsOne();
  AppendsAsOne(const AppendsAsOne&) = delete;
  AppendsAsOne& operator=(const AppendsAsOne&) = delete;
  // The appends count: flushed, the journal removed. Throws AppError when that fails; the
  // file is then as it was.
  void keep();

 private:
  ContactFile& file_;
  bool owner_;  // false inside a run already asked for: that one decides
  bool kept_ = false;
};
