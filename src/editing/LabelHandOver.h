// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print Label of the Contact Information window: the contact's name and address become
// the main window's five typed lines, where the user prints them with the label prompt.
#include "contacts/ContactFields.h"

// The five lines for the fields as they stand on screen.
std::array<QString, 5> labelLinesFor(const ContactFields& fields);
