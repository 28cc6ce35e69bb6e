// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListWindows.h"

#include "app/HelpWindows.h"
#include "app/WindowPlacement.h"
#include "app/OptionFocus.h"
#include "ui_frmViewAll.h"

#include "contacts/ContactSession.h"
#include "editing/ContactFieldWidgets.h"
#include "editing/frmEdDelViewContact.h"
#include "list/frmViewAll.h"
#include "ui_frmEdDelViewContact.h"

namespace {

// The list's double-click: the contact shown, ready to edit, with the find list rebuilt and
// holding the focus.
void showChosenContact(const WindowContext& c, int record) {
  auto* before = c.parent->findChild<frmEdDelViewContact*>(QString(), Qt::FindDirectChildrenOnly);
  frmEdDelViewContact* window = openContactInformation(c);
  if (window == before) window->Form_Load();  // a window kept from before reads its find list again
  c.session.setCurrentRecord(record);
  window->showRecord(record);
  window->setEditable(true);
  window->ui->cboFindContact->setFocus();
}

}  // namespace

frmViewAll* openContactList(const WindowContext& c) {
  auto* window = new frmViewAll(c);
  connectHelpMenu(c.platform, c.parent, window->ui->mnuVAManual, window->ui->mnuVAAbout);
  tabLandsOnChosenOption(window);
  QObject::connect(window, &frmViewAll::contactChosen, c.parent,
                   [c](int record) { showChosenContact(c, record); });
  QObject::connect(window, &frmViewAll::contactInformationWanted, c.parent, [c] { openContactInformation(c); });
  placeOverParent(*window, *c.parent);
  window->showForSearch();
  return window;
}
