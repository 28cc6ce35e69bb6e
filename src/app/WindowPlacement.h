#pragma once
// The main window's position and size, written to the settings store at exit (never read
// back: the window always starts at its designed place).
#include <QRect>

class QSettings;

// Writes MainLeft, MainTop, MainWidth, MainHeight under "Settings"; a minimized window
// writes nothing.
void saveMainWindowPlacement(QSettings& settings, const QRect& frame, bool minimized);
