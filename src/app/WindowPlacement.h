// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's position and size, written to the settings store at exit and read back
// at the next start, so the window opens where the user left it.
#include <QPoint>
#include <QRect>
#include <QSize>

class Settings;
class QWidget;

// Writes the frame's left, top, width and height; a minimized window writes nothing.
void saveMainWindowPlacement(Settings& settings, const QRect& frame, bool minimized);

// The whole geometry, frame included, as the window system needs it to put the window back
// exactly; a minimized window writes nothing.
void saveMainWindowGeometry(Settings& settings, const QWidget& window);
// Puts the window where the stored geometry says (kept on a screen); false when nothing is stored.
bool restoreMainWindowGeometry(const Settings& settings, QWidget& window);

// Where a top-level window stands, to put it back after it was hidden: its frame's corner, its
// size, and whether it was maximized (then the place it returns to when no longer maximized).
struct WindowPlace {
  QRect normal;  // the contents, in the ordinary (not maximized) state
  QPoint frameTopLeft;
  bool maximized = false;
  bool known = false;
};
WindowPlace placeOf(const QWidget& window);
// For the hidden window's next show. The place is given to the window system explicitly, even
// where it equals the one Qt believes the window has: otherwise a window manager chooses a new
// one on every show.
void putBack(QWidget& window, const WindowPlace& place);

// A window about to be shown for the first time stands centred over its parent's last place
// (shown or hidden), wholly on the parent's screen: never where the system would drop it. It
// stays wholly on screen when it grows.
void placeOverParent(QWidget& window, const QWidget& parent);
