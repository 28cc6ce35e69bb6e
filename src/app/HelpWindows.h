// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help and look-up services the windows offer in the same way, ready to connect to any
// window's buttons and menus: the user manual (also F1), the state abbreviation sheet, the
// About window, the two web look-ups and the Edit menu.
class Platform;
class QAbstractButton;
class QAction;
class QMenu;
class QWidget;
class frmLMAbout;
class frmSettings;

void openUserManual(Platform& platform);
void openStateSheet(Platform& platform);

// The About window, owned by `owner` (the main window, so that it outlives the window it
// was opened from). One at a time: a second request brings the open one forward.
frmLMAbout* openAbout(Platform& platform, QWidget* owner);

// The Settings window, owned by `owner`; one at a time, as the About window.
frmSettings* openSettings(Platform& platform, QWidget* owner);

// A Help menu's User Manual item (which also answers F1) and About item.
void connectHelpMenu(Platform& platform, QWidget* owner, QAction* manual, QAction* about);

// People Finder and Zip Code Finder buttons.
void connectLookUps(Platform& platform, QAbstractButton* peopleFinder, QAbstractButton* zipFinder);

// "?": the state abbreviation sheet, then the cursor goes into the state field.
void connectStateButton(Platform& platform, QAbstractButton* button, QWidget* stateField);

// An Edit menu's Cut, Copy and Paste over `window`'s focused text field.
void connectEditMenu(QWidget* window, QMenu* menu, QAction* cut, QAction* copy, QAction* paste);
