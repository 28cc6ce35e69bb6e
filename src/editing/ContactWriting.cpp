#include "editing/ContactWriting.h"

#include "contacts/ContactSession.h"

namespace {

ContactRecord recordFor(const ContactSession& session, const ContactFields& fields) {
  return ContactRecord::fromFields(fields, session.reminderOn());
}

}  // namespace

void appendContact(ContactSession& session, const ContactFields& fields) {
  const ContactRecord record = recordFor(session, fields);
  session.append(record);
}

void rewriteContact(ContactSession& session, int n, const ContactFields& fields) {
  const ContactRecord record = recordFor(session, fields);
  session.rewrite(n, record);
}

bool hasCurrentContact(const ContactSession& session) {
  return session.file() && session.CurrentRecord >= 1 && session.CurrentRecord <= session.file()->recordCount();
}
