// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the contacts of the open address book come from: a contact file (read and write) or
// a file of another program (a vCard or CSV file, read only). Lists, search, browsing,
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

 private:
  [[noreturn]] void refuse() const { throw AppError{Err::PathFileAccess, readOnlyReason()}; }
};
