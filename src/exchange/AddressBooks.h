// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening an address book of any kind the program reads: a contact file (.DAT), a vCard file
// or a CSV file. What a file is comes from its content, not its name: a file whose first line
// (after a byte-order mark and blank lines) is BEGIN:VCARD is a vCard file, other text whose
// header line names columns of contacts a CSV file, anything else a contact file. A vCard file
// is read and changed as a VCardFile; a CSV file (and a vCard file in UTF-16) is read into
// memory, every value as the file has it, packed, and opened read only.
#include "contacts/ContactSource.h"
#include "contacts/PackedContacts.h"

#include <memory>
#include <vector>

enum class AddressBookKind { ContactFile, VCard, Csv };

// The kind of the file at path; a missing or empty file is a (new) contact file, unless its
// name ends in .vcf or .csv.
AddressBookKind addressBookKind(const QString& path);

// For the windows: a contact file opened to be changed (ContactFile::open), else the file
// read only. Throws ContactFileRefused or AppError.
std::unique_ptr<ContactSource> openAddressBook(const QString& path);
// For the commands: a contact file opened for reading (ContactFile::openForReading), else as above.
std::unique_ptr<ContactSource> openAddressBookForReading(const QString& path);

// Every contact of a vCard or CSV file in file order, values whole (blank contacts left out).
// Throws as the import does, and ContactFileRefused when a CSV header names nothing to read.
PackedContacts contactsOfAddressBook(const QString& path, AddressBookKind kind);

// Contacts held in memory: a vCard or CSV file as it was read.
class ContactsInMemory : public ContactSource {
 public:
  ContactsInMemory(QString path, PackedContacts contacts, QString readOnlyReason);
  int count() const override { return contacts_.count(); }
  Contact contact(int n) const override;
  QString path() const override { return path_; }
  QString readOnlyReason() const override { return reason_; }

 private:
  QString path_;
  PackedContacts contacts_;
  QString reason_;
};

// The status line's text while such a file is open: "Phone contacts.vcf is a vCard file, open
// read only: import it into a contacts file (.DAT) to add, change or delete contacts."
QString readOnlyReasonFor(const QString& path, AddressBookKind kind);
