#pragma once
// The open contact file: a headerless run of 400-byte records, numbered from 1. This is
// the only code that touches a data file's bytes.
#include "core/AppError.h"
#include "contacts/ContactRecord.h"

#include <QFile>
#include <functional>
#include <memory>

class QLockFile;

// Open refuses a file it must not touch (not a contact file, open in another copy of the
// program). The file is left as it was; the caller shows the text in a message box with
// this title instead of the run-time error box.
struct ContactFileRefused : AppError {
  QString title;
  ContactFileRefused(int n, QString boxTitle, QString text)
      : AppError(n, std::move(text)), title(std::move(boxTitle)) {}
};

class ContactFile {
 public:
  // Opens for reading and writing, creating a missing file empty. Holds a lock beside the
  // file while open, so a second copy of the program cannot write to it at the same time.
  // Throws ContactFileRefused (malformed file, locked) or AppError (cannot be opened).
  static std::unique_ptr<ContactFile> open(const QString& path);
  // Read only, no lock, never creates: for inspecting a file from the command line.
  static std::unique_ptr<ContactFile> openForReading(const QString& path);
  ~ContactFile();
  ContactFile(const ContactFile&) = delete;
  ContactFile& operator=(const ContactFile&) = delete;

  // File length / 400, taken from the file each call.
  int recordCount() const;
  // 1-based; AppError 63 on a number outside 1..count.
  ContactRecord read(int n) const;
  // Replaces record n in place; n == count + 1 appends.
  void write(int n, const ContactRecord& record);
  void append(const ContactRecord& record);
  // Removes record n (and any record already carrying the deletion marker); later records
  // move down by one. See compact().
  void deleteRecord(int n);
  // Rewrites the file without the records marked deleted (and without record `alsoDrop`
  // when given). The survivors are written to a fresh file in the same folder, flushed to
  // disk, and renamed over the data file in one step: at every moment the path holds either
  // the old file or the new one, whole. beforeReplace runs after the new file is complete
  // and before the rename; if it throws, the data file is left exactly as it was.
  void compact(int alsoDrop = 0, const std::function<void()>& beforeReplace = {});

  QString path() const { return path_; }
  // The path still names the file this handle has open (not removed, renamed or replaced
  // since it was opened). Writes refuse to go anywhere else.
  bool stillAtPath() const;

  // Where the lock of a data file lives (beside it, hidden).
  static QString lockPathFor(const QString& path);

 private:
  ContactFile(const QString& path, std::unique_ptr<QLockFile> lock);
  void openHandle(QIODevice::OpenMode mode);
  void checkIsContactFile() const;
  void checkStillAtPath(bool everyWrite) const;
  bool blockHolds(qint64 offset) const;
  [[noreturn]] void fail() const;

  QString path_;
  std::unique_ptr<QLockFile> lock_;
  mutable QFile file_;
  // Records are read a block at a time: a full scan costs a few hundred system calls, not
  // one per record. Writes patch the block, so it never disagrees with the file.
  mutable QByteArray block_;
  mutable qint64 blockStart_ = -1;
  // The path as the system takes it, and which file the handle holds (device, inode).
  QByteArray nativePath_;
  quint64 openDevice_ = 0, openInode_ = 0;
};
