// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ContactWriting.h"

#include "core/Platform.h"
#include "contacts/ContactSession.h"
#include "contacts/StoredDifferences.h"

#include <QStringList>
#include <QCoreApplication>

namespace {

ContactRecord recordFor(const ContactSession& session, const ContactFields& fields) {
  return ContactRecord::fromFields(fields, session.reminderOn());
}

}  // namespace

bool confirmStoredText(Platform& platform, const ContactFields& fields) {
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

void appendContact(ContactSession& session, const ContactFields& fields) {
  const ContactRecord record = recordFor(session, fields);
  session.append(record);
}

void rewriteContact(ContactSession& session, int n, const ContactFields& fields) {
  const ContactRecord record = recordFor(session, fields);
  session.rewrite(n, record);
}

bool hasCurrentContact(const ContactSession& session) {
  return session.file() && session.currentRecord() >= 1 && session.currentRecord() <= session.file()->recordCount();
}
