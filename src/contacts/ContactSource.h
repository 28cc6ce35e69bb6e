// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the contacts of the open address book come from: a contact file or a vCard file (read
// and write), or a CSV file (read only). Lists, search, browsing,
// birthdays and print jobs read contacts through this and never see a record.
#include "contacts/Contact.h"
#include "core/AppError.h"

#include <QString>

class ContactSource {
 public:
  virtual ~ContactSource() = default;

  // Contacts numbered from 1.
  virtual int count() const = 0;
  // 1-based; AppError (Err::BadRecordNumber) for a number outside 1..count.
  virtual Contact contact(int n) const = 0;
  virtual QString path() const = 0;

  // Why the source cannot be changed (shown in the status line of windows that would change
  // it); empty when it can.
  virtual QString readOnlyReason() const { return {}; }
  bool isReadOnly() const { return !readOnlyReason().isEmpty(); }

  // Changes, each one saved to the file at once and whole. A read-only source refuses them
  // (AppError 75 with its reason).
  virtual void add(const Contact&) { refuse(); }
  virtual void replace(int, const Contact&) { refuse(); }
  virtual void remove(int) { refuse(); }
  // Every contact's reminder setting.
  virtual void setReminders(bool) { refuse(); }

  // What the user should know once the file is open (parts of it that cannot be read and are
  // kept as they are); empty when nothing.
  virtual QString openingNote() const { return {}; }
  // Another program wrote to the file, or put another in its place, since it was read here
  // (its size or time differ). A change then refuses to go on, unless takeDiskChanges() said
  // to write it into the file as it now is.
  virtual bool changedOnDisk() const { return false; }
  virtual void takeDiskChanges() {}

 private:
  [[noreturn]] void refuse() const { throw AppError{Err::PathFileAccess, readOnlyReason()}; }
};
