// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/ContactSession.h"

const ContactSource& ContactSession::source() const {
  if (!source_) throw AppError{Err::BadFileNumber};
  return *source_;
}

// Only a contact file passes here; another source, even one that can be changed, is refused with
// its readOnlyReason.
ContactFile& ContactSession::contacts() {
  if (!source_) throw AppError{Err::BadFileNumber};
  if (!file_) throw AppError{Err::PathFileAccess, source_->readOnlyReason()};
  return *file_;
}

void ContactSession::adopt(std::unique_ptr<ContactSource> source, const QString& path, const QString& title,
                           bool bdayOnEnabled, bool bdayOffEnabled) {
  // Without a new file the open one stays, under the name just chosen for it.
  if (source) {
    source_ = std::move(source);
    // Null for any source that is not a ContactFile; file_ points into source_ and owns nothing.
    file_ = dynamic_cast<ContactFile*>(source_.get());
    // Emits currentRecordChanged only when a record was shown before.
    setCurrentRecord(0);
  }
  path_ = path;
  title_ = title;
  bdayOnEnabled_ = bdayOnEnabled;
  bdayOffEnabled_ = bdayOffEnabled;
  // Opened is announced even when only the name and title changed.
  emit changed(Change::Opened);
}

void ContactSession::setCurrentRecord(int n) {
  if (n == currentRecord_) return;
  currentRecord_ = n;
  emit currentRecordChanged(n);
}

void ContactSession::close() {
  // Cleared before source_ is reset, so file_ never points at a destroyed source.
  file_ = nullptr;
  source_.reset();
  path_.clear();
  title_.clear();
  setCurrentRecord(0);
  bdayOnEnabled_ = bdayOffEnabled_ = false;
  emit changed(Change::Closed);
}

void ContactSession::noteReminderWritten(bool on) {
  // Writing a record with the flag off never disables the Off item; only setReminderItems or close
  // does.
  if (on) bdayOffEnabled_ = true;
}

void ContactSession::append(const ContactRecord& record) {
  // The file changes first: when it throws, neither the reminder items nor the windows hear of it.
  contacts().append(record);
  noteReminderWritten(record.reminderFlag() == u'1');
  emit changed(Change::Added);
}

void ContactSession::appendAll(const std::vector<ContactRecord>& records) {
  // An empty import writes nothing and announces nothing.
  if (records.empty()) return;
  contacts().appendAll(records);
  for (const ContactRecord& r : records) noteReminderWritten(r.reminderFlag() == u'1');
  emit changed(Change::Added);
}

void ContactSession::rewrite(int n, const ContactRecord& record) {
  contacts().write(n, record);
  noteReminderWritten(record.reminderFlag() == u'1');
  emit changed(Change::Edited);
}

ContactSource& ContactSession::writable() {
  if (!source_) throw AppError{Err::BadFileNumber};
  // Unlike contacts(), any source that gives no read-only reason passes, such as a vCard file.
  if (source_->isReadOnly()) throw AppError{Err::PathFileAccess, source_->readOnlyReason()};
  return *source_;
}

void ContactSession::add(const Contact& contact) {
  writable().add(contact);
  noteReminderWritten(contact.reminderOn);
  emit changed(Change::Added);
}

void ContactSession::replace(int n, const Contact& contact) {
  writable().replace(n, contact);
  noteReminderWritten(contact.reminderOn);
  emit changed(Change::Edited);
}

// No changed signal and no change to the reminder items; setReminderItems announces those.
void ContactSession::setReminders(bool on) { writable().setReminders(on); }

void ContactSession::remove(int n) {
  writable().remove(n);
  emit changed(Change::Deleted);
}

void ContactSession::setReminderItems(bool bdayOnEnabled, bool bdayOffEnabled) {
  bdayOnEnabled_ = bdayOnEnabled;
  bdayOffEnabled_ = bdayOffEnabled;
  emit changed(Change::RemindersSwitched);
}
