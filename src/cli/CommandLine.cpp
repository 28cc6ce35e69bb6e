// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "capture/AboutText.h"
#include "cli/CliReporter.h"
#include "core/Text.h"

#include <QCoreApplication>

namespace {

// Each row gives a command's name, a one-line summary, its synopsis, a longer explanation and the
// function that runs it. runCommand matches names in this order, and printHelp lists them in the
// same order. The summaries and explanations are marked with QT_TRANSLATE_NOOP, so they are stored
// as written and translated only when helpText prints them. The synopses are not marked and always
// print as they stand. The texts describe each command's options and defaults, so a change to a
// command's code leaves its row here to be kept in step by hand.
const CliCommand kCommands[] = {
    {"labels", QT_TRANSLATE_NOOP("Help", "print typed lines on positions of a label sheet"),
     "zentrova labels --positions P [--sheet NAME] [--centered] [--landscape] [--copies N] [--strict] --pdf OUT.pdf|--printer NAME LINE1 [LINE2 .. LINE5]",
     QT_TRANSLATE_NOOP("Help",
     "  P is one position (1 to the sheet's labels) or a range such as 4-9. NAME is a sheet of\n"
     "  zentrova sheets; without it, the sheet last chosen in the window, else 5160 where Letter is the\n"
     "  paper and L7160 where A4 is. A line too long for its label (4 pt clear of its right edge) is\n"
     "  set smaller down to 6 pt; only then is it shortened with \"…\", and every label shortened is\n"
     "  named on standard error. --strict makes a shortening an error: nothing is printed."),
     cliLabels},
    {"birthdays", QT_TRANSLATE_NOOP("Help", "list the birthday reminders opening a contact file would show"),
     "zentrova birthdays FILE.DAT|CONTACTS.vcf|CONTACTS.csv [--today YYYY-MM-DD]",
     QT_TRANSLATE_NOOP("Help",
     "  One line per contact whose birthday is 1 to 15 days ahead (reminders on for the contact)."),
     cliBirthdays},
    {"show", QT_TRANSLATE_NOOP("Help", "print contacts of a contact file field by field"),
     "zentrova show FILE.DAT|CONTACTS.vcf|CONTACTS.csv [N]",
     QT_TRANSLATE_NOOP("Help",
     "  Record N (numbered from 1), or every record, as its sixteen named fields."),
     cliShow},
    {"details", QT_TRANSLATE_NOOP("Help", "print the detail page of one contact of a data file"),
     "zentrova details FILE.DAT|CONTACTS.vcf|CONTACTS.csv --record N --pdf OUT.pdf|--printer NAME [--copies N]",
     QT_TRANSLATE_NOOP("Help",
     "  N is the contact's record number in the file, from 1. Each copy is one page."),
     cliDetails},
    {"envelope", QT_TRANSLATE_NOOP("Help", "print typed lines on an envelope"),
     "zentrova envelope --size S [--bold] [--portrait] [--centered] [--left N] [--top N] [--printer-model MODEL]\n"
     "                  [--return-address] [--copies N] --pdf OUT.pdf|--printer NAME LINE1 [LINE2 .. LINE5]",
     QT_TRANSLATE_NOOP("Help",
     "  S is the envelope size as listed in the window: 1 #10, 2 #6 3/4, 3 #A2, 4 #A7, 5 #A8, 6 #A10,\n"
     "  7 Custom. --left and --top replace the size's margins (print column, blank lines): 1 to 108\n"
     "  and 0 to 45, or 99 and 71 with --portrait, which keep the address on the letter page.\n"
     "  --printer-model prints as that make and model would: some take envelopes on the #10 paper size.\n"
     "  --return-address prints the return address saved in the Settings window in the top-left corner."),
     cliEnvelope},
    {"barcode", QT_TRANSLATE_NOOP("Help", "print a Code 128 barcode with its text on positions of a label sheet"),
     "zentrova barcode --positions P [--sheet NAME] [--centered] [--copies N] --pdf OUT.pdf|--printer NAME TEXT",
     QT_TRANSLATE_NOOP("Help",
     "  P is a position or a range that begins with 1, such as 1-3 or 1-30. NAME: see zentrova sheets."),
     cliBarcode},
    {"return-labels", QT_TRANSLATE_NOOP("Help", "print a sheet of return-address labels (80 on the 80-up sheet)"),
     "zentrova return-labels [--sheet NAME] [--copies N] [--strict] --pdf OUT.pdf|--printer NAME LINE1 [LINE2 [LINE3]]",
     QT_TRANSLATE_NOOP("Help",
     "  Every label of the sheet (5167 when not given) carries the same three lines. A line too long\n"
     "  breaks at a blank onto a spare line, then the block is set smaller down to 6 pt; only then is\n"
     "  a line shortened with \"…\", and the labels shortened are named on standard error. --strict\n"
     "  makes a shortening an error: nothing is printed."),
     cliReturnLabels},
    {"sheets", QT_TRANSLATE_NOOP("Help", "list the label sheets the print commands know"),
     "zentrova sheets",
     QT_TRANSLATE_NOOP("Help",
     "  One sheet a line: name, paper, labels a sheet, label size in mm and in inches, description,\n"
     "  separated by TAB. Built-in products first, then those of the system's label-template files."),
     cliSheets},
    {"list", QT_TRANSLATE_NOOP("Help", "list the contacts of a contact file as the list window shows them"),
     "zentrova list FILE.DAT|CONTACTS.csv|CONTACTS.vcf [--search FIELD TEXT] [--sort first|last]",
     QT_TRANSLATE_NOOP("Help",
     "  One row per contact, in the window's order, its seven fields separated by TAB, then\n"
     "  \"Contacts Found = N\". FIELD is one of first, last, city, state, zip, email, category; the\n"
     "  search lists the contacts whose field contains TEXT (letter case ignored, except for zip).\n"
     "  A vCard or CSV file is read as it is, every value whole, and nothing is written to it."),
     cliList},
    {"report", QT_TRANSLATE_NOOP("Help", "print the contacts report of the listed contacts"),
     "zentrova report FILE.DAT|CONTACTS.csv|CONTACTS.vcf [--search FIELD TEXT] [--sort first|last] [--copies N] [--progress] --pdf OUT.pdf|--printer NAME",
     QT_TRANSLATE_NOOP("Help",
     "  The landscape report of the list window's File > Print; each copy is a document."),
     cliReport},
    {"list-labels", QT_TRANSLATE_NOOP("Help", "print a label for each listed contact on label sheets"),
     "zentrova list-labels FILE.DAT|CONTACTS.csv|CONTACTS.vcf [--search FIELD TEXT] [--sort first|last] [--sheet NAME] [--copies N] [--progress]\n"
     "                     [--start N] [--strict] --pdf OUT.pdf|--printer NAME",
     QT_TRANSLATE_NOOP("Help",
     "  The address block of each contact, across then down from label N of the first sheet (1 when not\n"
     "  given; 1 to the sheet's labels), then on from the first label of each next sheet (the sheet as for\n"
     "  labels when not given). A line too long breaks at a blank onto a spare line, then the block is\n"
     "  set smaller down to 6 pt; only then is a line shortened with \"…\", and every label shortened\n"
     "  is named on standard error. --strict makes a shortening an error: nothing is printed.\n"
     "  --progress shows how many sheets are done on standard error."),
     cliListLabels},
    {"list-envelopes", QT_TRANSLATE_NOOP("Help", "print an envelope for each listed contact"),
     "zentrova list-envelopes FILE.DAT|CONTACTS.csv|CONTACTS.vcf [--search FIELD TEXT] [--sort first|last] --size S\n"
     "                        [--return-address] [--copies N] [--progress] --pdf OUT.pdf|--printer NAME",
     QT_TRANSLATE_NOOP("Help",
     "  One envelope a page, in landscape on the envelope's own paper size, the contact's address block\n"
     "  in the address area right of and below the middle. S as for envelope: 1 #10, 2 #6 3/4, 3 #A2,\n"
     "  4 #A7, 5 #A8, 6 #A10, 7 Custom (a letter page). --return-address prints the return address\n"
     "  saved in the Settings window in the top-left corner, smaller."),
     cliListEnvelopes},
    {"parse-address", QT_TRANSLATE_NOOP("Help", "split typed label lines into the parts of a new contact"),
     "zentrova parse-address LINE1 [LINE2 .. LINE5]",
     QT_TRANSLATE_NOOP("Help",
     "  Prints the nine parts (first name, middle initial, last name, street 1 and 2, city, state, zip\n"
     "  and country), one a line, as the Add Contact command fills them in. Line 1 must contain a space."),
     cliParseAddress},
    {"import", QT_TRANSLATE_NOOP("Help", "append the contacts of a CSV or vCard file to a contact file"),
     "zentrova import FILE.DAT INPUT [--reminders on|off] [--progress] [--report REPORT.txt]",
     QT_TRANSLATE_NOOP("Help",
     "  INPUT is a CSV file from an e-mail service or address book, this program's own export, or a\n"
     "  vCard file. Contacts already on file are left out. --reminders sets the reminder flag the\n"
     "  new records carry (else the file's own); --progress reports lines read on standard error.\n"
     "  The import report (duplicates, values shortened or moved to Notes, unreadable lines) follows\n"
     "  the count; --report writes all of it to REPORT.txt."),
     cliImport},
    {"export", QT_TRANSLATE_NOOP("Help", "write every contact of a contacts, vCard or CSV file to an export file"),
     "zentrova export FILE --csv|--txt|--vcf [--folder DIR] [--encoding utf-8|windows-1252]",
     QT_TRANSLATE_NOOP("Help",
     "  Writes ZTVC_NAME.csv, ZTVT_NAME.txt or ZTVV_NAME.vcf (NAME: the file's name without .DAT, .vcf\n"
     "  or .csv) into the Zentrova folder, or into DIR. An earlier file of that name is replaced. The\n"
     "  .csv file is UTF-8 with a byte-order mark unless --encoding windows-1252 asks for the old code page."),
     cliExport},
    {"convert", QT_TRANSLATE_NOOP("Help", "write the contacts of a contacts, vCard or CSV file into a new .DAT or .vcf file"),
     "zentrova convert INPUT OUTPUT.DAT|OUTPUT.vcf [--report REPORT.txt]",
     QT_TRANSLATE_NOOP("Help",
     "  OUTPUT's extension chooses what is written: .DAT a contacts file, .vcf a vCard file (any other\n"
     "  is refused). A contacts file's contacts become vCards without loss: converted back, they give\n"
     "  the same records. Into a .DAT, a vCard or CSV file is read as import reads it: values made to\n"
     "  fit, the report follows the count, and --report writes it to REPORT.txt. OUTPUT must not exist\n"
     "  yet and must not be INPUT: convert never writes over a file."),
     cliConvert},
};

// This paragraph follows the command list in the general help and is translated under the same
// "Help" context as the rows.
const char* const kFilesHelp = QT_TRANSLATE_NOOP(
    "Help",
    "list, report, list-labels, birthdays, show, details, export and convert take a contacts file\n"
    "(.DAT), a vCard file or a CSV file, told apart by their content (a first line BEGIN:VCARD is a\n"
    "vCard file, another header line a CSV file), every value whole, and write nothing to it. In the\n"
    "window a vCard file opens as a contacts file, to change in place; a CSV file is read only.\n"
    "import takes a contacts file.");

// The last paragraph of the general help. Its exit-code numbers are written out in the text rather
// than taken from kExitOk, kExitFailure and kExitRefused.
const char* const kOptionsHelp = QT_TRANSLATE_NOOP(
    "Help",
    "zentrova COMMAND --help explains a command. A word that begins with -- is an option (an unknown\n"
    "one is refused); after a lone -- every word is a file or a line, also one that begins with --.\n"
    "The print commands write a PDF file (--pdf) or print to a print queue (--printer), moved and\n"
    "stretched as that printer's alignment in the Settings window says; an unknown queue is refused.\n"
    "Exit codes: 0 done, 1 failed (input/output, printer), 2 input refused (the reason is on standard error).");

// The help in the user's language; the command and option names stay as they are.
QString helpText(const char* text) { return QCoreApplication::translate("Help", text); }

// The general help is laid out as: intro line, usage lines, the files paragraph, then the options
// paragraph. Paragraphs are separated by blank lines.
void printHelp(QTextStream& out) {
  // The bare "zentrova" line is padded by hand to the column the command names reach below: 2
  // spaces, "zentrova ", then 15 columns and a space.
  out << helpText(QT_TRANSLATE_NOOP("Help", "Zentrova prints mailing labels and envelopes and keeps a contacts file.")) << "\n\n"
      << helpText(QT_TRANSLATE_NOOP("Help", "Usage:")) << "\n  zentrova                 " << helpText(QT_TRANSLATE_NOOP("Help", "start the window")) << "\n";
  // leftJustified pads to 15 characters but does not cut longer names. The longest name here,
  // "list-envelopes", has 14 characters, so each summary starts in the same column.
  for (const auto& c : kCommands)
    out << "  zentrova " << QString(c.name).leftJustified(15) << " " << helpText(c.summary) << "\n";
  // --version is no row of the table, so its usage line is written separately after the commands,
  // with the same padding.
  out << "  zentrova " << QString("--version").leftJustified(15) << " " << helpText(QT_TRANSLATE_NOOP("Help", "print the version")) << "\n";
  out << "\n" << helpText(kFilesHelp) << "\n\n" << helpText(kOptionsHelp) << "\n";
}

}  // namespace

// Only the first word is inspected for help and version, and the rest are passed on. So "zentrova
// help labels" prints the general help, not that of labels. Everything goes to `out` except
// failures and unknown commands, which go to `err`.
int runCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
  // No words at all also give the general help, with exit code kExitOk, not a refusal.
  if (args.isEmpty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    printHelp(out);
    return kExitOk;
  }
  // --version is recognised only as the first word; anywhere else it is left for the matched
  // command to parse.
  if (args[0] == "--version") {
    out << "zentrova " << capture::versionNumber() << "\n";
    return kExitOk;
  }
  // The names are matched exactly and with letter case, and the first matching row wins.
  for (const auto& c : kCommands) {
    if (args[0] != QLatin1String(c.name)) continue;
    // The command receives all the words after its name, including any "--" and what follows it,
    // so it can apply the separator rule itself.
    const QStringList rest = args.mid(1);
    // After "--" the words are the command's own, "-h" among them.
    const QStringList options = rest.mid(0, rest.indexOf("--"));
    // A help request among the options wins over everything else. The command does not run, so its
    // other options are not checked, and an unknown one is not refused.
    if (options.contains("--help") || options.contains("-h")) {
      // The command's help is its summary, the Usage heading, the synopsis indented by two spaces,
      // and its explanation.
      out << helpText(c.summary) << "\n\n" << helpText(QT_TRANSLATE_NOOP("Help", "Usage:")) << "\n  " << c.synopsis << "\n" << helpText(c.explanation) << "\n";
      return kExitOk;
    }
    // Whatever goes wrong inside, the command ends with a message and its exit code.
    const CliReporter report(c.name, err);
    // An exception that escapes the command ends here. error() must be called inside the catch
    // block, since it rethrows the exception being handled to tell its kind. It is called with no
    // file, so the message names none; the reporter was made with the matched name, so the message
    // carries that command's prefix.
    try {
      return c.run(rest, out, err);
    } catch (...) {
      return report.error();
    }
  }
  // No CliReporter is made here, so the prefix is "zentrova:" alone. The unknown word is escaped
  // so that control characters in it cannot break the line.
  err << "zentrova: unknown command " << text::escapedControls(args[0]) << " (see zentrova --help)" << Qt::endl;
  return kExitRefused;
}
