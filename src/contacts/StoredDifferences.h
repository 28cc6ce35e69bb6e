// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before a contact is saved: the fields a record cannot keep exactly as entered (letters
// outside the code page, a transliteration longer than the field), with what it will keep.
#include "contacts/ContactFields.h"

#include <vector>

struct StoredDifference {
  ContactField field;
  QString entered;  // as typed
  QString stored;   // as the record will show it again
};

std::vector<StoredDifference> storedDifferences(const ContactFields& entered);

// One line per field: `Last Name: "Łukasiewicz" is stored as "Lukasiewicz"`.
QString storedDifferencesText(const std::vector<StoredDifference>& differences);
