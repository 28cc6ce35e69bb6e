#pragma once
// Import Contacts: a CSV file in one of the recognised layouts (or with columns named as
// current exporters name them), or a vCard file, appended to the open contact file one new
// contact at a time. Contacts already on file are left out. The window and the command run
// this same job and differ only in how they say the outcome.
#include <QString>
#include <QStringList>

class ContactSession;
class Platform;

inline const QString kImportFilter =
    "CSV Files (*.CSV)|*.CSV|Text Files (*.TXT)|*.TXT|vCard Files (*.vcf)|*.vcf|All Files (*.*)|*.*";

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
  int longLinesSkipped = 0; // lines over 64 KB, left out unread
};

// The file can be opened and read; else AppError as for any file that cannot be read.
void checkReadable(const QString& path);

// Reads the file and appends its new contacts to the session's file, each with the
// session's reminder state, reporting progress line by line. Throws AppError for a file that
// cannot be read, an empty file, or no open contact file; records written before a failure stay.
ImportResult importContacts(ContactSession& session, Platform& platform, const QString& path);

// "D O N E !  N contacts successfully imported." and, on a line of its own, the columns used.
QString completionText(const ImportResult& result);
inline const QString kImportCompletedTitle = "Import completed";
inline const QString kNotCompatibleText = "CSV file not compatible with import function.";
inline const QString kNotCompatibleTitle = "No contacts imported";
inline const QString kNoFileText = "Click 'Open csv file' to select a file to import.";
inline const QString kNoFileTitle = "No csv file selected";
inline const QString kImportCancelledTitle = "Import cancelled";
