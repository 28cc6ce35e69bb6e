// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One contact as every window, list and print job sees it: whole Unicode texts, no widths.
// Where it comes from (a contact file's record, a vCard, a CSV line) is its source's business;
// only a contact file's record cuts values to widths, and only when it is written.
#include "contacts/ContactFields.h"

#include <QString>

struct Contact {
  ContactFields fields;  // the sixteen; the birthdate "MM/DD/YYYY", "MM/DD" (year unknown) or empty
  QString namePrefix;    // "Dr.", "Mrs."
  QString nameSuffix;    // "Jr.", "III"
  QString organisation;
  bool reminderOn = false;     // its birthday is announced
  bool markedDeleted = false;  // a contact file's record left behind by a delete cut short

  const QString& operator[](ContactField f) const { return fields[f]; }
  QString& operator[](ContactField f) { return fields[f]; }
};

// "YYYYMMDD" as "MM/DD/YYYY", shown only when its leading number is greater than 1, else "";
// "0000MMDD" as "MM/DD".
QString shownBirthdate(const QString& stored);
// "MM/DD/YYYY" as "YYYYMMDD", "MM/DD" as "0000MMDD"; an empty entry stays empty.
QString storedBirthdate(const QString& entered);
