// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CSV file read as an address book: its header line recognised as the import recognises it,
// then its rows read one at a time, so the file is never held whole.
#include "contacts/ContactFields.h"
#include "exchange/ImportExtras.h"

#include <QString>
#include <QStringView>
#include <functional>

// Whether the text (the head of a file) starts with a header line that names columns to read
// contacts from. Reads that line and nothing after it.
bool startsWithCsvHeader(QStringView head);

// Hands each row's values, whole, and the parts of a name and address beyond them to `each`,
// in file order. Refuses a file over the import's limits (2 GiB, 10,000,000 lines) as the
// import does, and one whose header names no column to read (ContactFileRefused); AppError
// InputPastEnd for an empty file.
void readCsvAddressBook(const QString& path,
                        const std::function<void(ContactFields&, const importing::ImportExtras&)>& each);
