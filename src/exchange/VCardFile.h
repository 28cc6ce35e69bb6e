// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A vCard file as an address book to read and change. Each card is read once, when the file
// is opened: its contact is kept packed, beside where the card lies; a card's bytes are read
// again only to change it. A change rewrites the file in place from the first card it touches, under
// the same rollback journal as a contact file (RollbackJournal.h): the file keeps its inode,
// lock, links, owner and rights, and a crash leaves it as it was before or after. Cards not
// changed are written back byte for byte, and so is everything between them, a card that
// cannot be read included.
#include "contacts/ContactSource.h"
#include "contacts/PackedContacts.h"
#include "exchange/CardSpans.h"

#include <QByteArray>
#include <memory>
#include <sys/types.h>
#include <vector>

class VCardFile : public ContactSource {
 public:
  // Opened to be changed and locked as a contact file is, a missing file created empty; a file
  // that may not be written is opened read only (readOnlyReason says why). A journal left by
  // an interrupted change is applied first. Throws ContactFileRefused (in use) or AppError.
  static std::unique_ptr<VCardFile> open(const QString& path);
  // Read only, no lock, never creates (an interrupted change is undone first where it may be).
  static std::unique_ptr<VCardFile> openForReading(const QString& path);
  ~VCardFile() override;
  VCardFile(const VCardFile&) = delete;
  VCardFile& operator=(const VCardFile&) = delete;

  int count() const override { return contacts_.count(); }
  Contact contact(int n) const override;
  QString path() const override { return path_; }
  QString readOnlyReason() const override { return readOnlyReason_; }
  QString openingNote() const override;
  bool changedOnDisk() const override;
  void takeDiskChanges() override { takeDiskChanges_ = true; }

  void add(const Contact& contact) override;
  void replace(int n, const Contact& contact) override;
  void remove(int n) override;
  void setReminders(bool on) override;

  // Card n as the file holds it. 1-based; AppError (Err::BadRecordNumber) outside 1..count.
  QByteArray cardBytes(int n) const;
 private:
  VCardFile(const QString& path, int fd);
  void scan();
  void take(const vcard::CardSpan& span, QByteArrayView bytes);
  // Before a change: the file read again when another program changed it and the user said
  // to save into it; n (0: none) is then the contact that was n before, found by its values.
  int refreshed(int n);
  void shiftFrom(int index, qint64 by);
  void noteDiskState();
  void checkWritable() const;
  // Replaces the bytes from `from` to the end of the file with `tail`, as one change.
  void rewriteFrom(qint64 from, const QByteArray& tail);
  QByteArray bytesAt(qint64 from, qint64 to) const;
  qint64 size() const;

  QString path_;
  QByteArray nativePath_, journalPath_;
  int fd_ = -1;
  QString readOnlyReason_;
  std::vector<vcard::CardSpan> cards_;  // contact n's card is cards_[n - 1]
  PackedContacts contacts_;
  std::vector<int> unreadLines_;        // where each card that cannot be read begins
  qint64 openTail_ = -1;                // where a card the file ends inside begins
  bool takeDiskChanges_ = false;
  QByteArray lineEnd_ = "\r\n";
  struct DiskState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const DiskState&) const = default;
  } onDisk_;
  // Cards are read a block at a time: listing every contact costs a few hundred reads.
  mutable QByteArray block_;
  mutable qint64 blockStart_ = -1;
};

// The file begins with a UTF-16 byte-order mark: such a file is read whole, read only.
bool isUtf16File(const QString& path);
