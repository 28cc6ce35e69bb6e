// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the two contact windows from the main window (and from the contact list).
#include "capture/AddressParser.h"
#include "contacts/ContactFields.h"

#include "core/WindowContext.h"

class frmEdDelViewContact;
class frmNewContact;

// A new Add Contact window, its fields filled with `initial` (empty by default); the main
// window hides and the cursor stands in the first name.
frmNewContact* openAddContact(const WindowContext& context, const ContactFields& initial = {});

// Marks the Add Contact fields whose typed part was shortened to fit: tinted, with what was
// typed as their tool tip, until the user changes them.
void markShortenedFields(frmNewContact* window, const std::vector<capture::ShortenedPart>& shortened);

// The Contact Information window: the one Print Label left hidden comes back as it was;
// otherwise a new one is loaded. The main window hides.
frmEdDelViewContact* openContactInformation(const WindowContext& context);
