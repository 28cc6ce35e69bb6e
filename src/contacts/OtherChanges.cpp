// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/OtherChanges.h"

#include "contacts/ContactSession.h"
#include "contacts/ContactSource.h"
#include "core/Platform.h"

#include <QCoreApplication>
#include <QFileInfo>

bool confirmOverOtherChanges(ContactSession& session, Platform& platform) {
  // With no file open, or a file unchanged on disk, nothing is asked and the caller may go on.
  if (!session.isOpen() || !session.source().changedOnDisk()) return true;
  const QString text =
      QCoreApplication::translate("Messages", "%1 has been changed by another program since it was opened here.\n\n"
                                              "Save your change into the file as it is now? The other program's "
                                              "changes to other contacts are kept. No leaves your change unsaved.")
          .arg(QFileInfo(session.path()).fileName());
  // DefaultButton2 makes No the default, so pressing Enter leaves the change unsaved.
  const MsgResult answer = platform.messageBox(text, mb::YesNo + mb::Exclamation + mb::DefaultButton2,
                                               QT_TRANSLATE_NOOP("Messages", "File changed by another program"));
  if (answer != MsgResult::Yes) return false;
  // On Yes the session takes in the disk's changes first, so the caller's save goes into the file
  // as it now is.
  session.takeDiskChanges();
  return true;
}
