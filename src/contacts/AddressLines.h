// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An address written as lines (a card's or an address book's formatted address) read back into
// its parts by the block of its country: a last line that names a country is the country, the
// lines under the street lines are matched against that country's town, region and postcode
// lines from the bottom up, and what is left above them is the street.
#include "contacts/AddressBlock.h"

namespace postal {

// The parts of `lines` (no name lines); an address without a country line is read by the
// block of `homeCode`.
PostalAddress addressFromLines(const QStringList& lines, const QString& homeCode);

}  // namespace postal
