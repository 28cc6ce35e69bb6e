// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the View All Contacts window from the main window, and what its double-click
// leads to: the Contact Information window on the chosen contact.
#include "app/ContactWindows.h"

class frmViewAll;

// All Contacts and Search Contacts: the main window hides and a new list window shows its
// search criteria.
frmViewAll* openContactList(const WindowContext& context);
