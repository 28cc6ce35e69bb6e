// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Export Contacts: every contact of the open file (a contact file, or a vCard or CSV file read
// only) into one text file in the Zentrova folder, comma-separated (ZTVC_name.csv, the layout
// the import reads back), separated by "|" (ZTVT_name.txt), or as vCards (ZTVV_name.vcf). An
// existing file of the same name is replaced.
#include "contacts/ContactFields.h"

#include <QByteArray>
#include <QString>
#include <iterator>

class ContactSource;

enum class ExportFormat { Csv, Text, VCard };

// The .csv file's bytes: UTF-8 with a byte-order mark (what current spreadsheet and address
// book programs read without garbling accents), or the Windows code page older programs expect.
// The .txt file keeps the code page; a vCard is always UTF-8.
enum class ExportEncoding { Utf8, Windows1252 };

// How a format writes its contacts: a header line and a line each, or a card each.
enum class ExportKind { SeparatedValues, VCards };

struct ExportFormatInfo {
  ExportFormat format;
  ExportKind kind;
  const char* prefix;     // the file name starts with it
  const char* extension;
  char separator;         // between the values of a separated-values file
  const char* described;  // "csv file", as the completion message says it
};

inline constexpr ExportFormatInfo kExportFormats[] = {
    {ExportFormat::Csv, ExportKind::SeparatedValues, "ZTVC_", ".csv", ',', "csv file"},
    {ExportFormat::Text, ExportKind::SeparatedValues, "ZTVT_", ".txt", '|', "text file"},
    {ExportFormat::VCard, ExportKind::VCards, "ZTVV_", ".vcf", 0, "vCard file"},
};
constexpr const ExportFormatInfo& formatInfo(ExportFormat f) { return kExportFormats[static_cast<int>(f)]; }

namespace detail {
constexpr bool exportFormatsInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kExportFormats); ++i)
    if (static_cast<std::size_t>(kExportFormats[i].format) != i) return false;
  return true;
}
}  // namespace detail
static_assert(detail::exportFormatsInEnumOrder(), "formatInfo() finds a format's row by its enum value");

// The data file's name without its folder and without ".DAT" or ".dat" (or a last ".vcf" or
// ".csv"): Family.DAT -> Family, Phone.vcf -> Phone.
QString exportBaseName(const QString& dataFilePath);
// "ZTVC_Family.csv".
QString exportFileName(ExportFormat format, const QString& baseName);

// The header line and one contact's line, without the line end. Values are trimmed, the
// birthdate written MM-DD-YYYY (--MMDD without its year); a value holding the separator, a
// double quote or a line break is quoted, its quotes doubled.
QByteArray exportHeaderLine(char separator);
QString exportLine(const ContactFields& fields, char separator);

struct ExportResult {
  bool written = false;  // false: the file held no contacts, nothing was written
  QString path;
  int contacts = 0;
};

// Writes the file into `folder`; throws OutputFileError, naming the file, when it cannot be
// written (the folder missing or not writable, a full disk, a device or pipe of that name).
// The file appears whole or not at all; a replaced file keeps its rights and attributes.
ExportResult exportContacts(const ContactSource& source, ExportFormat format, const QString& folder,
                            const QString& baseName, ExportEncoding encoding = ExportEncoding::Utf8);

// "D O N E !  A csv file of contacts has been created and stored in your Zentrova folder.
// This file is named ZTVC_Family.csv"
QString exportCompletionText(ExportFormat format, const QString& baseName);
inline const QString kExportCreatedTitle = QT_TRANSLATE_NOOP("Messages", "Export file created");
inline const QString kNoContactsText = QT_TRANSLATE_NOOP("Messages", "Export file could not be created.  There were no contacts on file.");
inline const QString kNoContactsTitle = QT_TRANSLATE_NOOP("Messages", "Export file not created");
