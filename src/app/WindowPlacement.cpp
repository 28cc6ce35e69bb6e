// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include "core/Settings.h"

#include <algorithm>
#include "app/WindowFit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

namespace {

// Where a window's frame stands centred over its parent, wholly on the parent's screen, the
// window being this size.
QPoint placeOver(const QSize& size, const QWidget& parent) {
  // Until the window manager has framed the window its frame is not known: the parent's is
  // the best guess.
  const QRect outer = parent.frameGeometry(), inner = parent.geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  const QScreen* screen = parent.screen();
  const QRect room = screen ? screen->availableGeometry()
                            : QRect(-QWIDGETSIZE_MAX / 2, -QWIDGETSIZE_MAX / 2, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  return centredOver(size.grownBy(frame), parent.frameGeometry(), room).topLeft();
}

// Keeps a shown window wholly on its screen when it grows, and while the window manager frames
// it after its first show.
class OnScreenGuard : public QObject {
 public:
  explicit OnScreenGuard(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(kName);
    window.installEventFilter(this);
  }
  static constexpr const char* kName = "onScreenGuard";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        if (!sinceShown_.isValid()) sinceShown_.start();
        later();
        break;
      case QEvent::Resize: later(); break;
      // The window manager's own moves while it frames the window; later moves are the user's.
      case QEvent::Move:
        if (sinceShown_.isValid() && sinceShown_.elapsed() < kSettlingMs) later();
        break;
      default: break;
    }
    return false;
  }

 private:
  static constexpr int kSettlingMs = 1000;
  // After the event, on the frame the window system reports then.
  void later() {
    QTimer::singleShot(0, this, [this] {
      const QScreen* screen = window_.screen();
      if (!window_.isVisible() || window_.isMaximized() || window_.isFullScreen() || !screen) return;
      const QRect frame = window_.frameGeometry();
      const QPoint to = keptInside(frame, screen->availableGeometry()).topLeft();
      if (to != frame.topLeft()) window_.move(to);
    });
  }
  QWidget& window_;
  QElapsedTimer sinceShown_;
};

}  // namespace

void placeOverParent(QWidget& window, const QWidget& parent) {
  // The size the window will show in (a window's size means nothing before it was first
  // sized); Qt sizes it again at the show, so the size taken here is not kept.
  const bool resized = window.testAttribute(Qt::WA_Resized);
  if (!resized) window.adjustSize();
  window.move(placeOver(window.size(), parent));
  window.setAttribute(Qt::WA_Resized, resized);
  if (!window.findChild<QObject*>(OnScreenGuard::kName, Qt::FindDirectChildrenOnly)) new OnScreenGuard(window);
}

WindowPlace placeOf(const QWidget& window) {
  const bool maximized = window.isMaximized();
  return {maximized ? window.normalGeometry() : window.geometry(), window.frameGeometry().topLeft(), maximized, true};
}

void putBack(QWidget& window, const WindowPlace& place) {
  if (!place.known) return;
  window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
  QWindow* handle = window.windowHandle();
  if (place.maximized) {
    // The ordinary place first, by its contents (a maximized window's frame is another), then
    // maximized over it: the window returns there when it is no longer maximized.
    window.setGeometry(place.normal);
    if (handle) handle->setGeometry(place.normal);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return;
  }
  window.resize(place.normal.size());
  window.move(place.frameTopLeft);
  if (handle) handle->setFramePosition(place.frameTopLeft);
}
