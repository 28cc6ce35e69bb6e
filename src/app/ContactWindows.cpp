#include "app/ContactWindows.h"

#include "contacts/ContactSession.h"
#include "core/MainWindowLink.h"
#include "editing/frmEdDelViewContact.h"
#include "editing/ContactFieldWidgets.h"
#include "editing/frmNewContact.h"

#include <QLineEdit>

frmNewContact* openAddContact(const WindowContext& c, const ContactFields& initial) {
  auto* window = new frmNewContact(c.platform, c.session, c.main, c.parent);
  window->Form_Load();
  window->fields().setTexts(initial);
  window->fields().at(FName)->setFocus();
  return window;
}

frmEdDelViewContact* openContactInformation(const WindowContext& c) {
  if (auto* hidden = c.parent->findChild<frmEdDelViewContact*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (hidden->showsOpenFile()) {
      c.main.hideMainWindow();
      hidden->show();
      hidden->activateWindow();
      return hidden;
    }
    // Left over from a file that has since been closed or replaced: its contact and record
    // number belong to that file, so it must not come back.
    delete hidden;
    c.session.CurrentRecord = 0;
  }
  auto* window = new frmEdDelViewContact(c.platform, c.session, c.main, c.parent);
  window->Form_Load();
  return window;
}
