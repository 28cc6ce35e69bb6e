// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a typed block below its street, read in the shape the country's post writes
// them: "10115 Berlin", "10121 Torino TO", "Toronto, ON M5H 2N2", the UK's town line over its
// postcode line. The shape comes from the country's row of the postal table.
#include "contacts/ContactFields.h"

#include <vector>

namespace postal {
struct PostalFormat;
}

namespace capture {

// Fills Street 1, Street 2, City, State and Zip from `lines`, the typed lines between the name
// and the country, blanks removed. Never fails: a line no rule reads stays a street line, and
// the line above the country is the town when none has the country's shape.
void readCountryBlock(const std::vector<QString>& lines, const postal::PostalFormat& country, ContactFields& out);

}  // namespace capture
