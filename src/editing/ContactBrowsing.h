// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Contact Information window's ways of picking a contact: the sorted find list and the
// four arrow buttons.
#include <QString>
#include <vector>

class ContactSource;
#include "contacts/ContactFields.h"

struct FindEntry {
  QString text;  // first name, middle initial and last name, each trimmed, the non-empty ones joined by a space
  int record = 0;
};

QString findEntryText(const ContactFields& fields);

// One entry per record, in name order (the user's language, case ignored); equal texts keep
// file order.
std::vector<FindEntry> findListEntries(const ContactSource& source);

enum class Arrow { First, Previous, Next, Last };

// Where an arrow button goes from the current record.
struct ArrowStep {
  int target = 0;          // the record to show, 0 for none
  QString message, title;  // the end-of-file message when the step runs off the file
};

ArrowStep arrowStep(Arrow arrow, int current, int count);
