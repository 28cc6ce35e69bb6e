#include "editing/ContactWriting.h"

#include "contacts/ContactSession.h"

namespace {

ContactRecord recordFor(const ContactSession& session, const FieldTexts& fields) {
  return ContactRecord::fromFields(toContactFields(fields), session.reminderOn());
}

}  // namespace

void appendContact(ContactSession& session, const FieldTexts& fields) {
  const ContactRecord record = recordFor(session, fields);
  session.append(record);
}

void rewriteContact(ContactSession& session, int n, const FieldTexts& fields) {
  const ContactRecord record = recordFor(session, fields);
  session.rewrite(n, record);
}

bool hasCurrentContact(const ContactSession& session) {
  return session.file() && session.CurrentRecord >= 1 && session.CurrentRecord <= session.file()->recordCount();
}
