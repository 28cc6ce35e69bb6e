// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a checked contact into the open file: appended by Add Contact, written back in
// place by Save changes. Both store the file's reminder state in the record.
#include "contacts/ContactFields.h"
#include "core/Platform.h"

class ContactSession;

// Save asks first when a field cannot be stored as typed (a letter the code page lacks),
// showing what will be stored. Only a contact file asks. True: go on and save; false: the user said No.
bool confirmStoredText(const ContactSession& session, Platform& platform, const ContactFields& fields);

// "Ann Lee": the trimmed first and last name, "this contact" when both are empty.
QString contactName(const ContactFields& fields);

// Before typed changes would go (another contact shown, the window closed): "Save changes to
// NAME?" with Save, Discard and Cancel. The answer is the button pressed.
MsgResult askToSaveChanges(Platform& platform, const ContactFields& fields);

// "Delete Ann Lee?" and what it does, Yes and No with No the default.
QString deleteQuestion(const ContactFields& fields);

// Appends the fields as record count + 1.
void appendContact(ContactSession& session, const ContactFields& fields);

// Writes the fields over record n.
void rewriteContact(ContactSession& session, int n, const ContactFields& fields);

// True when the current record names a record of the open file.
bool hasCurrentContact(const ContactSession& session);
