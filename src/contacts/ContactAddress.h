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
// The same of a contact, its values whole: its organisation, and the first name line with the
// name's prefix and suffix around it ("Dr. Ana M Ruiz Jr."), or no name line at all when the
// contact names only its organisation.
PostalAddress postalAddressOf(const Contact& contact, const QStringList& nameLines);

// `name` (as the printing place writes first, middle and last name) with the contact's prefix
// before it and suffix after it; empty when the contact names only its organisation.
QString nameLineOf(const Contact& contact, const QString& name);
// A company's contact: no first name or initial, and a last name that is its organisation's
// (an address book's card of a company names it so).
bool namesOnlyOrganisation(const Contact& contact);

// "Region: New South Wales" among the notes (as "; " joins them), or nothing.
QString regionFromNotes(const QString& notes);

}  // namespace postal
