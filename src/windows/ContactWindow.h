// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window over the open contact file shares: its context, its handler guard, a
// child window of the main window deleted when it closes, shown in the main window's place
// with the caption "Name  [file]".
#include "core/ErrorBox.h"
#include "core/WindowContext.h"

#include <QMainWindow>

class ContactWindow : public QMainWindow {
  Q_OBJECT

 protected:
  explicit ContactWindow(const WindowContext& context);

  // The main window steps aside; this one shows, captioned, and becomes the active window.
  void showInPlaceOfMainWindow(const QString& name);
  // "Name  [file title]".
  void setCaption(const QString& name);
  Platform& platform_;
  ContactSession& session_;
  MainWindowLink& main_;
  // Retry ends the handler and leaves the window open; Cancel closes it, asking nothing.
  HandlerGuard guard_{platform_, {}, [this] {
    givenUp_ = true;
    close();
  }};
  bool givenUp_ = false;  // closing after the error box's Cancel: no question about edits
};

// The large bold banner some windows open with.
void setBannerFont(QWidget* label);
