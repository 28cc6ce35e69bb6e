// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include <algorithm>

#include <QScreen>
#include <QSettings>
#include <QWidget>

void saveMainWindowPlacement(QSettings& settings, const QRect& frame, bool minimized) {
  if (minimized) return;
  settings.beginGroup("Settings");
  settings.setValue("MainLeft", frame.x());
  settings.setValue("MainTop", frame.y());
  settings.setValue("MainWidth", frame.width());
  settings.setValue("MainHeight", frame.height());
  settings.endGroup();
  settings.sync();
}

void saveMainWindowGeometry(QSettings& settings, const QWidget& window) {
  if (window.isMinimized()) return;
  settings.setValue("Settings/MainGeometry", window.saveGeometry());
  settings.sync();
}

bool restoreMainWindowGeometry(QSettings& settings, QWidget& window) {
  const QByteArray stored = settings.value("Settings/MainGeometry").toByteArray();
  return !stored.isEmpty() && window.restoreGeometry(stored);
}

void placeOverParent(QWidget& window, const QWidget& parent) {
  const QRect over = parent.frameGeometry();
  QRect place(QPoint(), window.size());
  place.moveCenter(over.center());
  if (const QScreen* screen = parent.screen()) {
    const QRect room = screen->availableGeometry();
    place.moveLeft(std::clamp(place.left(), room.left(), std::max(room.left(), room.right() - place.width())));
    place.moveTop(std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() - place.height())));
  }
  window.move(place.topLeft());
}
