// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An address block put into a fixed number of typed lines (the main window's five): lines
// that can share one are joined first (the street lines, then the town and postcode lines);
// only then does a line go, the organisation before a second name line.
#include "contacts/AddressBlock.h"

namespace postal {

struct FittedBlock {
  QStringList lines;    // at most the count asked for
  QStringList leftOut;  // the lines that had to go, to tell the user
};

FittedBlock fitBlockToLines(const AddressBlock& block, int count);

}  // namespace postal
