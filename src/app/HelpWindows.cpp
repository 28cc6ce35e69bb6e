// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpWindows.h"

#include "app/frmSettings.h"

#include "capture/EditMenuWidget.h"
#include "capture/LookUps.h"
#include "capture/ShippedDocuments.h"
#include "app/WindowPlacement.h"
#include "capture/frmLMAbout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>

// Both documents open through capture::openShippedDocument with the same platform.
void openUserManual(Platform& platform) { capture::openShippedDocument(capture::kUserManual, platform); }

void openStateSheet(Platform& platform) { capture::openShippedDocument(capture::kStateSheet, platform); }

frmLMAbout* openAbout(Platform& platform, QWidget* owner) {
  // A direct child of the owner is reused, so a second request shows the same window.
  auto* about = owner->findChild<frmLMAbout*>(QString(), Qt::FindDirectChildrenOnly);
  if (!about) about = new frmLMAbout(platform, owner);
  // Over the window whose Help menu asked for it (the owner may be hidden behind it).
  if (!about->isVisible()) {
    const QWidget* asking = QApplication::activeWindow();
    // The asking window counts only if it is visible and is not the About window itself; otherwise
    // the owner's top window is used.
    placeOverParent(*about, asking && asking != about && asking->isVisible() ? *asking : *owner->window());
  }
  // Form_Load runs on every request, whether the window is new or reused.
  about->Form_Load();
  return about;
}

frmSettings* openSettings(Platform& platform, QWidget* owner) {
  // An open window keeps the choice the user has not yet confirmed: it only comes forward.
  if (auto* open = owner->findChild<frmSettings*>(QString(), Qt::FindDirectChildrenOnly)) {
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* settings = new frmSettings(platform, owner);
  settings->Form_Load();
  return settings;
}

void connectHelpMenu(Platform& platform, QWidget* owner, QAction* manual, QAction* about) {
  // HelpContents is the platform's standard help key (F1 on most desktops).
  manual->setShortcut(QKeySequence::HelpContents);
  // The lambdas hold `platform` by reference, so it must outlive `owner`; the connections end when
  // `owner` is destroyed.
  QObject::connect(manual, &QAction::triggered, owner, [&platform] { openUserManual(platform); });
  QObject::connect(about, &QAction::triggered, owner, [&platform, owner] { openAbout(platform, owner); });
}

void connectLookUps(Platform& platform, QAbstractButton* peopleFinder, QAbstractButton* zipFinder) {
  // Each button is its own context, so each connection ends with its button.
  QObject::connect(peopleFinder, &QAbstractButton::clicked, peopleFinder,
                   [&platform] { capture::openLookUp(capture::LookUp::PeopleFinder, platform); });
  QObject::connect(zipFinder, &QAbstractButton::clicked, zipFinder,
                   [&platform] { capture::openLookUp(capture::LookUp::ZipFinder, platform); });
}

void connectStateButton(Platform& platform, QAbstractButton* button, QWidget* stateField) {
  QObject::connect(button, &QAbstractButton::clicked, button, [&platform, stateField] {
    openStateSheet(platform);
    // The focus is set after the sheet is asked to open, so the state field holds the cursor.
    stateField->setFocus();
  });
}

void connectEditMenu(QWidget* window, QMenu* menu, QAction* cut, QAction* copy, QAction* paste) {
  // Wraps the four pieces into one capture::attachEditMenu call.
  capture::attachEditMenu(window, {menu, cut, copy, paste});
}
