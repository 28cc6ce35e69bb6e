// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a secondary window may ask of the main window, and nothing more: to step aside while
// the secondary window is shown, to come back when it closes, and to take lines to print.
#include <QString>
#include <array>

class MainWindowLink {
 public:
  virtual ~MainWindowLink() = default;
  // Hidden while a secondary window is shown.
  virtual void hideMainWindow() = 0;
  // Shown again (where the user left it) with the cursor in its first typed line.
  virtual void returnToMainWindow() = 0;
  // Print Label: a contact's name and address replace the five typed lines.
  virtual void takeLabelLines(const std::array<QString, 5>& lines) = 0;
};
