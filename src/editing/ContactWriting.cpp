#include "editing/ContactWriting.h"

#include "contacts/ContactSession.h"

namespace {

ContactRecord recordFor(const ContactSession& session, const FieldTexts& fields) {
  return ContactRecord::fromFields(toContactFields(fields), session.reminderOn());
}

}  // namespace

void appendContact(ContactSession& session, const FieldTexts& fields) {
  const ContactRecord record = recordFor(session, fields);
  session.contacts().append(record);
  session.noteReminderWritten(session.reminderOn());
}

void rewriteContact(ContactSession& session, int n, const FieldTexts& fields) {
  const ContactRecord record = recordFor(session, fields);
  session.contacts().write(n, record);
  session.noteReminderWritten(session.reminderOn());
}

bool hasCurrentContact(const ContactSession& session) {
  return session.file && session.CurrentRecord >= 1 && session.CurrentRecord <= session.file->recordCount();
}
