// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactWindows.h"

#include "app/HelpWindows.h"
#include "app/WindowPlacement.h"

#include "contacts/ContactSession.h"
#include "core/MainWindowLink.h"
#include "editing/frmEdDelViewContact.h"
#include "editing/ContactFieldWidgets.h"
#include "editing/frmNewContact.h"
#include "ui_frmEdDelViewContact.h"
#include "ui_frmNewContact.h"

#include <QLineEdit>

namespace {

// The services both contact windows offer: the look-ups, "?", the Help and Edit menus.
template <class Window>
void connectServices(const WindowContext& c, Window* w, QMenu* edit, std::array<QAction*, 5> items) {
  connectLookUps(c.platform, w->ui->cmdPeopleFind, w->ui->cmdZipFinder);
  connectStateButton(c.platform, w->fields().stateButton(), w->fields().at(State));
  // `items` holds Cut, Copy, Paste, then the manual and About items, in the order both callers
  // pass them.
  connectEditMenu(w, edit, items[0], items[1], items[2]);
  // The Help menu is owned by c.parent, not the contact window, so About outlives this window.
  connectHelpMenu(c.platform, c.parent, items[3], items[4]);
}

}  // namespace

frmNewContact* openAddContact(const WindowContext& c, const ContactFields& initial) {
  auto* window = new frmNewContact(c);
  const Ui::frmNewContact& ui = *window->ui;
  connectServices(c, window, ui.mnuNewEdit,
                  {ui.mnuNewEditCut, ui.mnuNewEditCopy, ui.mnuNewEditPaste, ui.mnuNewManual, ui.mnuNewAbout});
  // Placed over the main window before Form_Load runs.
  placeOverParent(*window, *c.parent);
  window->Form_Load();
  // Filled after Form_Load, so the fields hold `initial` whatever Form_Load put in them.
  window->fields().setTexts(initial);
  window->fields().at(FName)->setFocus();
  return window;
}

void markShortenedFields(frmNewContact* window, const std::vector<capture::ShortenedPart>& shortened) {
  for (const capture::ShortenedPart& part : shortened) {
    QLineEdit* box = window->fields().at(part.field);
    // The field's own tool tip is kept, so that the first edit can restore it.
    const QString ownTip = box->toolTip();
    box->setStyleSheet(QStringLiteral("QLineEdit { background: #fff2a8; }"));
    box->setToolTip(QCoreApplication::translate("Messages", "Shortened to fit; typed: %1").arg(part.typed));
    // textEdited fires on the user's typing, not on setText, so the tint stays until the user
    // changes the field. Later edits repeat the reset with no effect.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, ownTip] {
      box->setStyleSheet({});
      box->setToolTip(ownTip);
    });
  }
}

frmEdDelViewContact* openContactInformation(const WindowContext& c) {
  // Only a direct child of the main window is looked for, which is where a hidden Contact
  // Information window is kept.
  if (auto* hidden = c.parent->findChild<frmEdDelViewContact*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Shown again only while it belongs to the file now open; the main window hides as it would
    // for a new one.
    if (hidden->showsOpenFile()) {
      c.main.hideMainWindow();
      hidden->show();
      hidden->activateWindow();
      return hidden;
    }
    // Left over from a file that has since been closed or replaced: its contact and record
    // number belong to that file, so it must not come back.
    delete hidden;
    // The deleted window's record number belonged to the old file, so the session goes back to
    // record 0.
    c.session.setCurrentRecord(0);
  }
  // No window kept, or the kept one deleted: a fresh window, wired like Add Contact, then loaded.
  auto* window = new frmEdDelViewContact(c);
  const Ui::frmEdDelViewContact& ui = *window->ui;
  connectServices(c, window, ui.mnuEDVEdit,
                  {ui.mnuEDVEditCut, ui.mnuEDVEditCopy, ui.mnuEDVEditPaste, ui.mnuEDVManual, ui.mnuEDVAbout});
  placeOverParent(*window, *c.parent);
  window->Form_Load();
  return window;
}
