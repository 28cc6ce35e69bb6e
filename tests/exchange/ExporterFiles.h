// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Header lines as the exporters write them, and data lines built to fit them.
#include "exchange/CsvReader.h"

#include <QString>
#include <map>

namespace exporters {

// Yahoo Mail: every cell quoted.
inline const QString kYahoo =
    R"("First","Middle","Last","Nickname","Email","Category","Distribution Lists","Yahoo! ID","Home","Work",)"
    R"("Pager","Fax","Mobile","Other","Yahoo! Phone","Primary","Alternate Email 1","Alternate Email 2",)"
    R"("Personal Website","Business Website","Title","Company","Work Address","Work City","Work State",)"
    R"("Work ZIP","Work Country","Home Address","Home City","Home State","Home ZIP","Home Country","Birthday",)"
    R"("Anniversary","Custom 1","Custom 2","Custom 3","Custom 4","Comments")";

// Google Contacts, "Outlook CSV" export.
inline const QString kGoogleOutlookCsv =
    "First Name,Middle Name,Last Name,Title,Suffix,Initials,Web Page,Gender,Birthday,Anniversary,Location,"
    "Language,Internet Free Busy,Notes,E-mail Address,E-mail 2 Address,E-mail 3 Address,Primary Phone,Home Phone,"
    "Home Phone 2,Mobile Phone,Pager,Home Fax,Home Address,Home Street,Home Street 2,Home Street 3,"
    "Home Address PO Box,Home City,Home State,Home Postal Code,Home Country,Spouse,Children,Manager's Name,"
    "Assistant's Name,Referred By,Company Main Phone,Business Phone";

// Outlook Express / Windows Mail with the fields chosen in its export dialog.
inline const QString kOutlookExpressChosen = "First Name,Last Name,Middle Name,E-mail Address,Home Phone,Home City";

// Windows Live Mail, every field.
inline const QString kWindowsLiveMail =
    "First Name,Last Name,Middle Name,Name,Nickname,E-mail Address,Home Street,Home City,Home Postal Code,"
    "Home State,Home Country/Region,Home Phone,Home Fax,Mobile Phone,Personal Web Page,Business Street,"
    "Business City,Business Postal Code,Business State,Business Country/Region,Business Web Page,Business Phone,"
    "Business Fax,Pager,Company,Job Title,Department,Office Location,Notes";

// This program's own export.
inline const QString kOwnExport =
    "First Name,MI,Last Name,Street1,Street2,City,State,Zip,Country,Home Phone,Cell Phone,Work Phone,Email,"
    "Birthdate,Category,Notes";

// An address list of names and e-mails.
inline const QString kNamesAndEmail = "First Name,Last Name,Nickname,E-mail,Home Phone";

// Outlook.com (and current Outlook) export.
inline const QString kOutlookCom =
    "First Name,Middle Name,Last Name,Title,Suffix,Nickname,Given Yomi,Surname Yomi,E-mail Address,"
    "E-mail 2 Address,E-mail 3 Address,Home Phone,Home Phone 2,Business Phone,Business Phone 2,Mobile Phone,"
    "Car Phone,Other Phone,Primary Phone,Pager,Business Fax,Home Fax,Other Fax,Company Main Phone,Callback,"
    "Radio Phone,Telex,TTY/TDD Phone,IMAddress,Job Title,Department,Company,Office Location,Manager's Name,"
    "Assistant's Name,Assistant's Phone,Company Yomi,Business Street,Business City,Business State,"
    "Business Postal Code,Business Country/Region,Home Street,Home City,Home State,Home Postal Code,"
    "Home Country/Region,Other Street,Other City,Other State,Other Postal Code,Other Country/Region,"
    "Personal Web Page,Spouse,Schools,Hobby,Location,Web Page,Birthday,Anniversary,Notes";

// Google Contacts, "Google CSV" export.
inline const QString kGoogleCsv =
    "First Name,Middle Name,Last Name,Phonetic First Name,Phonetic Middle Name,Phonetic Last Name,Name Prefix,"
    "Name Suffix,Nickname,File As,Organization Name,Organization Title,Organization Department,Birthday,Notes,"
    "Photo,Labels,E-mail 1 - Label,E-mail 1 - Value,Phone 1 - Label,Phone 1 - Value,Phone 2 - Label,"
    "Phone 2 - Value,Address 1 - Label,Address 1 - Formatted,Address 1 - Street,Address 1 - City,"
    "Address 1 - PO Box,Address 1 - Region,Address 1 - Postal Code,Address 1 - Country,"
    "Address 1 - Extended Address,Address 2 - Label,Address 2 - Formatted,Address 2 - Street,"
    "Address 2 - City,Address 2 - PO Box,Address 2 - Region,Address 2 - Postal Code,Address 2 - Country,"
    "Address 2 - Extended Address";

// Thunderbird.
inline const QString kThunderbird =
    "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Screen Name,Work Phone,Home Phone,"
    "Fax Number,Pager Number,Mobile Number,Home Address,Home Address 2,Home City,Home State,Home ZipCode,"
    "Home Country,Work Address,Work Address 2,Work City,Work State,Work ZipCode,Work Country,Job Title,"
    "Department,Organization,Web Page 1,Web Page 2,Birth Year,Birth Month,Birth Day,Custom 1,Custom 2,Custom 3,"
    "Custom 4,Notes";

// A data line for `header`: the named columns filled, every other cell empty. Yahoo quotes
// every cell; the others quote only cells that need it.
inline QString lineFor(const QString& header, const std::map<QString, QString>& values) {
  // The header is parsed as a CSV row, so Yahoo's quoted captions come back bare and match keys
  // such as "First". The header must give at least one row, because front() is taken without a
  // check.
  const CsvRow captions = readCsv(header).front();
  // Quoting every cell is chosen from the header's first character. Of the headers here, only
  // kYahoo opens with a quote.
  const bool quoteAll = header.startsWith('"');
  QStringList cells;
  // One cell is made for each caption, in header order, so the line has as many cells as the
  // header and each lines up with its column. A key in `values` that matches no caption, for
  // example one misspelt, is silently left out.
  for (const QString& caption : captions) {
    // A caption with no entry in `values` gives an empty cell. In Yahoo's quote-all mode that cell
    // becomes "" rather than nothing.
    QString v = values.count(caption) ? values.at(caption) : QString();
    // Outside quote-all mode, a cell is quoted only when it holds a comma, a double quote or a
    // line feed. Those characters would otherwise split the cell or end the line when it is read
    // back.
    const bool quote = quoteAll || v.contains(',') || v.contains('"') || v.contains('\n');
    // Quotes inside the value are doubled before the value is wrapped, so `say "hi"` becomes `"say
    // ""hi"""`. This is why `v` is a mutable copy and not a const reference.
    cells << (quote ? "\"" + v.replace("\"", "\"\"") + "\"" : v);
  }
  // As an example, kOutlookExpressChosen with {"First Name","Ann"} and {"Home City","Ames, IA"}
  // gives six cells, Ann,,,,,"Ames, IA". No line end is added, so readCsv of the result gives a
  // single row.
  return cells.join(',');
}

}  // namespace exporters
