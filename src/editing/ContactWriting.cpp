// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ContactWriting.h"

#include "core/Platform.h"
#include "contacts/ContactSession.h"
#include "contacts/StoredDifferences.h"

#include <QStringList>
#include <QCoreApplication>

namespace {

// The record writers store the file's reminder state in what they write.
Contact contactFor(const ContactSession& session, const ContactFields& fields) {
  Contact c;
  c.fields = fields;
  c.reminderOn = session.reminderOn();
  return c;
}

}  // namespace

bool confirmStoredText(const ContactSession& session, Platform& platform, const ContactFields& fields) {
  // Only a contact file's records have a code page.
  if (!session.file()) return true;
  const auto differences = storedDifferences(fields);
  if (differences.empty()) return true;
  const QString text = QCoreApplication::translate("Messages", "Some letters cannot be stored in a contact file and will be "
                                                               "replaced:\n\n%1\n\nSave anyway?")
                           .arg(storedDifferencesText(differences));
  return platform.messageBox(text, mb::YesNo + mb::Question, QT_TRANSLATE_NOOP("Messages", "Letters replaced")) == MsgResult::Yes;
}

QString contactName(const ContactFields& f) {
  const QString name = QString(f[FName].trimmed() + " " + f[LName].trimmed()).trimmed();
  return name.isEmpty() ? QCoreApplication::translate("Messages", "this contact") : name;
}

MsgResult askToSaveChanges(Platform& platform, const ContactFields& fields) {
  return platform.messageBox(QCoreApplication::translate("Messages", "Save changes to %1?").arg(contactName(fields)), mb::SaveDiscardCancel + mb::Question,
                             QT_TRANSLATE_NOOP("Messages", "Unsaved changes"));
}

QString deleteQuestion(const ContactFields& fields) {
  // Two contacts may share a name: the street and the city tell which one goes.
  QStringList which{contactName(fields)};
  for (ContactField f : {FStreet, City})
    if (!fields[f].trimmed().isEmpty()) which << fields[f].trimmed();
  return QCoreApplication::translate("Messages", "Delete %1?\r\nThe entire contact is removed from your file.")
      .arg(which.join(", "));
}

void appendContact(ContactSession& session, const ContactFields& fields) { session.add(contactFor(session, fields)); }

void rewriteContact(ContactSession& session, int n, const ContactFields& fields) {
  // What the window does not show (a vCard's organisation, name prefix) stays as it was.
  Contact c = session.source().contact(n);
  c.fields = fields;
  c.reminderOn = session.reminderOn();
  session.replace(n, c);
}

bool hasCurrentContact(const ContactSession& session) {
  return session.isOpen() && !session.isReadOnly() && session.currentRecord() >= 1 &&
         session.currentRecord() <= session.source().count();
}
