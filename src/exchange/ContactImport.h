// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import Contacts: a CSV file in one of the recognised layouts (or with columns named as
// current exporters name them), or a vCard file, appended to the open contact file as one
// change. Contacts already on file are left out. The window and the command run
// this same job and differ only in how they say the outcome.
#include "contacts/ContactRecord.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class ContactSession;
class Platform;

inline const QString kImportFilter =
    "CSV Files (*.CSV)|*.CSV|Text Files (*.TXT)|*.TXT|vCard Files (*.vcf)|*.vcf|All Files (*.*)|*.*";

// What an import did beyond its count, line by line, so that nothing it changed or left out
// goes unsaid.
struct ImportReport {
  struct Duplicate {
    int line;
    QString contact;  // as the line names it
    QString onFile;   // the record it matches: "Ann Lee (record 3)"
  };
  struct Change {
    int line;
    QString field;          // "Last Name", "Work phone"
    QString before, after;  // after: of a value moved to Notes, empty unless it was shortened
  };
  struct Skipped {
    int line;
    QString reason;  // "outside any card", "layout 5 skips ...", "longer than 64 KB, not read"
  };
  int duplicates = 0;
  std::vector<Duplicate> duplicatesNamed;  // every one
  std::vector<Skipped> notImported;        // every other line no contact came from, by line
  std::vector<Change> shortened;
  std::vector<Change> movedToNotes;
  std::vector<Change> leftOut;  // no room for them in the record, not even in Notes
  std::vector<int> strayQuoteLines;  // read with the quote as a character
};

struct ImportResult {
  enum class Outcome {
    Imported,       // every line read
    Cancelled,      // stopped from the progress dialog; what was written stays
    NoLayout,       // the header fits no layout and names no columns
    NotCompatible   // a layout-5 header without an e-mail caption
  };
  Outcome outcome = Outcome::Imported;
  int imported = 0;
  QString format;           // "layout 1" .. "layout 5", "columns by name", "vCard"
  QStringList columnsUsed;  // header captions (or vCard properties) the fields came from
  ImportReport report;
};

// The file can be opened and read; else AppError as for any file that cannot be read.
void checkReadable(const QString& path);

// Reads the file and appends its new contacts to the session's file, each with the
// session's reminder state, reporting progress line by line. Throws AppError for a file that
// cannot be read, an empty file, or no open contact file. All the new contacts are one change
// of the file: a failure (or a crash) leaves it as it was; a cancelled import keeps them.
ImportResult importContacts(ContactSession& session, Platform& platform, const QString& path);

// Every contact of a CSV or vCard file as a record, in file order, read as the import reads
// them (repeats kept: nothing is compared against a contact file). Throws as the import does,
// and AppError 321 when the header names nothing to import.
std::vector<ContactRecord> contactsOfFile(const QString& path);

// Every contact of a CSV or vCard file as the import writes it into a new contact file, handed
// to `store` in file order, the result holding the count and the report as an import's. Nothing
// is on file to compare with, so repeats are kept; a card's record carries the card's own
// reminder setting (on for a CSV line and a card that has none).
ImportResult importedRecords(const QString& path, const std::function<void(const ContactRecord&)>& store);

// "D O N E !  N contacts successfully imported.", on a line of its own the columns used, then
// the report (at most `perSection` entries of each list, all when negative).
QString completionText(const ImportResult& result, int perSection = 10);
// The report alone, each section present only when it has something to say.
QString importReportText(const ImportResult& result, int perSection = -1);
inline const QString kImportCompletedTitle = QT_TRANSLATE_NOOP("Messages", "Import completed");
inline const QString kNotCompatibleText = QT_TRANSLATE_NOOP("Messages", "CSV file not compatible with import function.");
inline const QString kNotCompatibleTitle = QT_TRANSLATE_NOOP("Messages", "No contacts imported");
inline const QString kNoFileText = QT_TRANSLATE_NOOP("Messages", "Click 'Open csv file' to select a file to import.");
inline const QString kNoFileTitle = QT_TRANSLATE_NOOP("Messages", "No csv file selected");
inline const QString kImportCancelledTitle = QT_TRANSLATE_NOOP("Messages", "Import cancelled");
