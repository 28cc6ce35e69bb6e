#pragma once
// The open contact file and the program-wide values every window shares. The main window
// owns the one instance and shows it (caption, enabled commands, reminder items).
#include "contacts/ContactFile.h"

#include <memory>

struct ContactSession {
  std::unique_ptr<ContactFile> file;  // null when no file is open
  QString path, title;                // txtFileNam / txtFileTitle
  int CurrentRecord = 0;
  // The two reminder menu items; which one is enabled is the reminder state of the file.
  bool bdayOnEnabled = false, bdayOffEnabled = false;

  bool isOpen() const { return file != nullptr; }
  // What record writers store in ReminderFlag.
  bool reminderOn() const { return !bdayOnEnabled; }
  // A record written by hand with the flag on makes reminders visibly on.
  void noteReminderWritten(bool on) {
    if (on) bdayOffEnabled = true;
  }
  // Back to the no-file state.
  void close() {
    file.reset();
    path.clear();
    title.clear();
    CurrentRecord = 0;
    bdayOnEnabled = bdayOffEnabled = false;
  }
  // The open file; AppError 52 "Bad file name or number" when none is open.
  ContactFile& contacts() {
    if (!file) throw AppError{52, "Bad file name or number"};
    return *file;
  }
};
