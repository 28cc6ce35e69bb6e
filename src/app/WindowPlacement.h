// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's position and size, written to the settings store at exit and read back
// at the next start, so the window opens where the user left it.
#include <QRect>

class Settings;
class QWidget;

// Writes the frame's left, top, width and height; a minimized window writes nothing.
void saveMainWindowPlacement(Settings& settings, const QRect& frame, bool minimized);

// The whole geometry, frame included, as the window system needs it to put the window back
// exactly; a minimized window writes nothing.
void saveMainWindowGeometry(Settings& settings, const QWidget& window);
// Puts the window where the stored geometry says (kept on a screen); false when nothing is stored.
bool restoreMainWindowGeometry(const Settings& settings, QWidget& window);

// A window about to be shown for the first time stands centred over its parent's last place
// (shown or hidden), kept on the parent's screen: never where the system would drop it.
void placeOverParent(QWidget& window, const QWidget& parent);
