// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cut, Copy and Paste of a window's Edit menu. They act on the window's focused control and
// on the system clipboard as plain text. Opening the menu makes Cut and Copy available, then
// greys them when the focused control is a text field with nothing selected; Paste is left
// as it is. With no text field focused the items do nothing.
class QAction;
class QMenu;
class QWidget;

namespace capture {

struct EditMenu {
  QMenu* menu;
  QAction* cut;
  QAction* copy;
  QAction* paste;
};

// Connects the menu and its three items; they act on `window`'s focused control.
void attachEditMenu(QWidget* window, const EditMenu& edit);

// The opening rule: false when `focus` is a text field whose selection is empty.
bool cutAndCopyAvailable(QWidget* focus);

}  // namespace capture
