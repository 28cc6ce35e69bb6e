// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coming birthdays of a file just opened, in one window with one OK: a file of many
// contacts would otherwise stop on a message box for each of them.
#include "contacts/BirthdayCheck.h"

#include <QDialog>

class ContactSource;
class QTreeWidget;

class frmBirthdays : public QDialog {
  Q_OBJECT

 public:
  // A child window of `parent`, deleted when it closes.
  frmBirthdays(const std::vector<birthdays::ComingBirthday>& coming, QWidget* parent);

  QTreeWidget* lstBirthdays;
};

// Shows the window over `parent` when a birthday is coming, else nothing (nullptr).
frmBirthdays* openComingBirthdays(const ContactSource& source, const QDate& today, QWidget* parent);
