#pragma once
// Opening the two contact windows from the main window (and from the contact list).
class frmLMaker;
class frmEdDelViewContact;
class frmNewContact;

// A new, empty Add Contact window; the main window hides.
frmNewContact* openAddContact(frmLMaker& main);

// The Contact Information window: the one Print Label left hidden comes back as it was;
// otherwise a new one is loaded. The main window hides.
frmEdDelViewContact* openContactInformation(frmLMaker& main);
