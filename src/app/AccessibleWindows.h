// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader and a keyboard-only user need of every window, given to each window as
// it shows, so no window has to remember it: a name for every control the focus can reach,
// and the focus marked from the moment the window opens, not only after the first Tab.
#include <QString>

class QObject;
class QWidget;

// A label's text as a name to read out: without the Alt-key marks, the trailing colon and
// the arrow some captions point with ("No. of indents (Left margin)  --->").
QString spokenLabel(const QString& caption);

// Whether a name says anything: "|<" or "?" is drawn, not read.
bool isSpeakable(const QString& name);

// The name a control is read by when it has none of its own: the table's, else its label's
// (the label naming it as buddy, else the label before it in its row), else its tool tip,
// else the hint its empty box shows. Empty when nothing names it.
QString inferredAccessibleName(const QWidget* control);

// Names every control of the window (not of the windows it owns) that the focus can reach and
// that has no speakable name, adds the table's descriptions, and marks the focus as a Tab would.
void makeAccessible(QWidget* window);

// From now on, for as long as `owner` lives, every window of the program gets
// makeAccessible() each time it shows, message boxes and prompts included.
void makeEveryWindowAccessible(QObject* owner);
