// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ContactWindow.h"

#include "contacts/ContactSession.h"
#include "core/MainWindowLink.h"

#include <QCoreApplication>

ContactWindow::ContactWindow(const WindowContext& context)
    : QMainWindow(context.parent, Qt::Window),
      platform_(context.platform),
      session_(context.session),
      main_(context.main) {
  // With WA_DeleteOnClose the window is deleted after it closes, so no caller may keep using it
  // after close(); the guard's Cancel path in the header relies on this.
  setAttribute(Qt::WA_DeleteOnClose);
}

void ContactWindow::showInPlaceOfMainWindow(const QString& name) {
  // The main window is hidden before this one is shown and activated, so only one of the two is
  // visible at a time.
  main_.hideMainWindow();
  setCaption(name);
  show();
  activateWindow();
}

void ContactWindow::setCaption(const QString& name) {
  // The name is translated in the "Messages" context before the session title is appended, giving
  // e.g. "Add Contact  [" + title + "]" with two spaces.
  setWindowTitle(QCoreApplication::translate("Messages", name.toUtf8().constData()) + "  [" + session_.title() + "]");
}

void setBannerFont(QWidget* label) {
  QFont banner = label->font();
  // The size is scaled from the label's own font: a 9 pt font becomes 16.2 pt.
  banner.setPointSizeF(banner.pointSizeF() * 1.8);
  banner.setBold(true);
  label->setFont(banner);
}
