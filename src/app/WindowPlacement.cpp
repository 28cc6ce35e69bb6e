// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include "core/Settings.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>

void saveMainWindowPlacement(Settings& settings, const QRect& frame, bool minimized) {
  if (minimized) return;
  settings.set(setting::kMainLeft, frame.x());
  settings.set(setting::kMainTop, frame.y());
  settings.set(setting::kMainWidth, frame.width());
  settings.set(setting::kMainHeight, frame.height());
  settings.sync();
}

void saveMainWindowGeometry(Settings& settings, const QWidget& window) {
  if (window.isMinimized()) return;
  settings.set(setting::kMainGeometry, window.saveGeometry());
  settings.sync();
}

bool restoreMainWindowGeometry(const Settings& settings, QWidget& window) {
  const QByteArray stored = settings.get(setting::kMainGeometry);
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
