// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExchangeWindows.h"

#include "exchange/frmLMExport.h"
#include "exchange/frmLMImport.h"
#include "app/HelpWindows.h"
#include "app/OptionFocus.h"
#include "app/WindowPlacement.h"
#include "ui_frmLMExport.h"
#include "ui_frmLMImport.h"

frmLMImport* openImportContacts(const WindowContext& c) {
  auto* window = new frmLMImport(c);
  connectHelpMenu(c.platform, c.parent, window->ui->mnuITHelpUM, window->ui->mnuITHelpAbout);
  // Import has an Edit menu for its text fields; Export has none, but Tab there lands on the
  // chosen option.
  connectEditMenu(window, window->ui->mnuITEdit, window->ui->mnuITEditCut, window->ui->mnuITEditCopy,
                  window->ui->mnuITEditPaste);
  // Placed over the main window before Form_Load, as the contact windows are.
  placeOverParent(*window, *c.parent);
  window->Form_Load();
  return window;
}

frmLMExport* openExportContacts(const WindowContext& c) {
  auto* window = new frmLMExport(c);
  connectHelpMenu(c.platform, c.parent, window->ui->mnuETHelpUM, window->ui->mnuETHelpAbout);
  // Installed before Form_Load, on the option buttons the window already holds.
  tabLandsOnChosenOption(window);
  placeOverParent(*window, *c.parent);
  window->Form_Load();
  return window;
}
