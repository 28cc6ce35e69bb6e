#pragma once
// Opening the two contact windows from the main window (and from the contact list).
#include "capture/AddressParser.h"
#include "contacts/ContactFields.h"

class ContactSession;
class MainWindowLink;
class Platform;
class QWidget;
class frmEdDelViewContact;
class frmNewContact;

// What every secondary window is opened with: the services, the shared session, the narrow
// link back to the main window, and the main window as its parent.
struct WindowContext {
  Platform& platform;
  ContactSession& session;
  MainWindowLink& main;
  QWidget* parent;
};

// A new Add Contact window, its fields filled with `initial` (empty by default); the main
// window hides and the cursor stands in the first name.
frmNewContact* openAddContact(const WindowContext& context, const ContactFields& initial = {});

// Marks the Add Contact fields whose typed part was shortened to fit: tinted, with what was
// typed as their tool tip, until the user changes them.
void markShortenedFields(frmNewContact* window, const std::vector<capture::ShortenedPart>& shortened);

// The Contact Information window: the one Print Label left hidden comes back as it was;
// otherwise a new one is loaded. The main window hides.
frmEdDelViewContact* openContactInformation(const WindowContext& context);
