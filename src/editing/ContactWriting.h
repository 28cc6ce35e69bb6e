#pragma once
// Writing a checked contact into the open file: appended by Add Contact, written back in
// place by Save changes. Both store the file's reminder state in the record.
#include "contacts/ContactFields.h"

class ContactSession;
class Platform;

// Save asks first when a field cannot be stored as typed (a letter the code page lacks),
// showing what will be stored. True: go on and save; false: the user said No.
bool confirmStoredText(Platform& platform, const ContactFields& fields);

// Appends the fields as record count + 1.
void appendContact(ContactSession& session, const ContactFields& fields);

// Writes the fields over record n.
void rewriteContact(ContactSession& session, int n, const ContactFields& fields);

// True when the current record names a record of the open file.
bool hasCurrentContact(const ContactSession& session);
