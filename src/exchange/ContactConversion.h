// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Convert: the contacts of any address book (a contact file, a vCard or a CSV file) written
// into a new contact file (.DAT) or a new vCard file (.vcf), the kind chosen by the new file's
// name. A contact file's contacts go to vCards without loss: read back, the cards give the
// same records. Into a contact file, a vCard or CSV file is read as the import reads it.
#include "exchange/ContactImport.h"

#include <QString>
#include <optional>

class ContactFile;
class ContactSource;
class OutputFile;

enum class ConvertTarget { ContactFile, VCard };

// .DAT or .vcf, in any letter case; none for any other name.
std::optional<ConvertTarget> convertTargetOf(const QString& path);

// Each contact as a record's card (vcard::recordCardOf), in order; a contact marked deleted
// (a delete cut short) is left out. Returns how many were written.
int writeVCards(const ContactSource& source, OutputFile& out);
// The file's records byte for byte. Returns how many.
int writeRecords(const ContactFile& file, OutputFile& out);
// The records the import makes of a vCard or CSV file (importedRecords), with its report.
ImportResult writeImportedRecords(const QString& path, OutputFile& out);
