// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A contact's address as the parts of an address block. The State field of a contact file
// holds two characters, so an import keeps a longer region in Notes ("Region: New South
// Wales"); the block reads it back from there.
#include "contacts/AddressBlock.h"
#include "contacts/Contact.h"
#include "contacts/ContactFields.h"

namespace postal {

// The fields (trimmed as they are) with the name lines the printing place writes.
PostalAddress postalAddressOf(const ContactFields& fields, const QStringList& nameLines);
// The same of a contact, its values whole.
PostalAddress postalAddressOf(const Contact& contact, const QStringList& nameLines);

// "Region: New South Wales" among the notes (as "; " joins them), or nothing.
QString regionFromNotes(const QString& notes);

}  // namespace postal
