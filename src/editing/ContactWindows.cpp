#include "editing/ContactWindows.h"

#include "app/frmLMaker.h"
#include "editing/frmEdDelViewContact.h"
#include "editing/frmNewContact.h"

frmNewContact* openAddContact(frmLMaker& main) {
  auto* window = new frmNewContact(main);
  window->Form_Load();
  return window;
}

frmEdDelViewContact* openContactInformation(frmLMaker& main) {
  ContactSession& session = main.session();
  if (auto* hidden = main.findChild<frmEdDelViewContact*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (hidden->showsOpenFile()) {
      main.hide();
      hidden->show();
      hidden->activateWindow();
      return hidden;
    }
    // Left over from a file that has since been closed or replaced: its contact and record
    // number belong to that file, so it must not come back.
    delete hidden;
    session.CurrentRecord = 0;
  }
  auto* window = new frmEdDelViewContact(main);
  window->Form_Load();
  return window;
}
