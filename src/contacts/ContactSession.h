// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open address book (a contact file, or a vCard or CSV file read only) and the
// program-wide values every window shares. Every change to the file or to its reminder
// state goes through here and is announced by `changed`, so each
// window redraws itself from the session instead of being told by the window that acted.
#include "contacts/ContactFile.h"

#include <QObject>
#include <memory>

class ContactSession : public QObject {
  Q_OBJECT

 public:
  enum class Change { Opened, Closed, Added, Edited, Deleted, RemindersSwitched };
  Q_ENUM(Change)

  // The record shown in the Contact Information window, 0 when none.
  int currentRecord() const { return currentRecord_; }
  // Announced by currentRecordChanged when it differs.
  void setCurrentRecord(int n);

  bool isOpen() const { return source_ != nullptr; }
  QString path() const { return path_; }    // txtFileNam
  QString title() const { return title_; }  // txtFileTitle
  // The open address book; AppError 52 "Bad file name or number" when none is open.
  const ContactSource& source() const;
  // The open contact file, to be changed; AppError 52 when none is open, AppError 75 with
  // readOnlyReason() when the open address book is not one.
  ContactFile& contacts();
  // The open contact file, nullptr when none (or a read-only address book) is open.
  const ContactFile* file() const { return file_; }
  // Why the open address book cannot be changed: shown where Add, Save and Delete are off.
  QString readOnlyReason() const { return source_ ? source_->readOnlyReason() : QString(); }
  bool isReadOnly() const { return !readOnlyReason().isEmpty(); }

  // The two reminder menu items; which one is enabled is the reminder state of the file.
  bool bdayOnEnabled() const { return bdayOnEnabled_; }
  bool bdayOffEnabled() const { return bdayOffEnabled_; }
  // What record writers store in ReminderFlag.
  bool reminderOn() const { return !bdayOnEnabled_; }

  // Takes over a freshly opened address book (the previous one is let go first) and its
  // reminder items.
  void adopt(std::unique_ptr<ContactSource> source, const QString& path, const QString& title, bool bdayOnEnabled,
             bool bdayOffEnabled);
  // Back to the no-file state.
  void close();

  // Record writers: the file changes, then the windows hear of it. A record written with the
  // flag on makes reminders visibly on.
  void append(const ContactRecord& record);
  // Many records in one change of the file (an import): one Added announcement.
  void appendAll(const std::vector<ContactRecord>& records);
  void rewrite(int n, const ContactRecord& record);
  // The same for any address book that can be changed (a contact file or a vCard file);
  // AppError 75 with readOnlyReason() for one that cannot.
  void add(const Contact& contact);
  void replace(int n, const Contact& contact);
  void remove(int n);
  void setReminders(bool on);
  // The next change goes into the file as another program left it (ContactSource).
  void takeDiskChanges() { writable().takeDiskChanges(); }
  void setReminderItems(bool bdayOnEnabled, bool bdayOffEnabled);

 signals:
  void changed(ContactSession::Change change);
  void currentRecordChanged(int record);

 private:
  void noteReminderWritten(bool on);
  ContactSource& writable();

  std::unique_ptr<ContactSource> source_;
  ContactFile* file_ = nullptr;  // the source, when it is a contact file
  QString path_, title_;
  bool bdayOnEnabled_ = false, bdayOffEnabled_ = false;
  int currentRecord_ = 0;
};
