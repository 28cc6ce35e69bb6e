// SPDX-License-Identifier: GPL-3.0-or-later
// Export files byte for byte, and the round trip through the import.
#include "exchange/ContactExport.h"
#include "exchange/ContactImport.h"
#include "exchange/VCardWriter.h"
#include "ImportFixture.h"

#include <map>

namespace {

// The fixture exports the open session's contacts into a fresh temporary folder. The file's title
// comes from exportBaseName of the fixture's data path, and the expected names show it as Friends.
struct ContactExport : ImportFixture {
  QTemporaryDir folder;
  ExportResult exportAs(ExportFormat format) {
    return exportContacts(session.contacts(), format, folder.path(), exportBaseName(dataPath));
  }
};

// A value in every field of the table: a field added to the table without a value here fails,
// so the round trips below cannot lose a new field without a word.
ContactFields everything() {
  const std::map<ContactField, const char*> values = {
      {FName, "Ann"},        {MiddleInit, "M"},  {LName, "Lee"},         {FStreet, "12 Oak Street"},
      {SStreet, "Apt 4"},    {City, "Ames"},     {State, "IA"},          {Zip, "50010"},
      {Country, "USA"},      {HPhone, "555-1234"}, {CPhone, "555-9876"}, {WPhone, "555-0000"},
      {Email, "ann@example.com"}, {Birthdate, "07/04/1976"}, {Category, "Golf;Christmas"}, {Notes, "Tea"}};
  ContactFields f;
  // Walks kContactFieldTable, not the map, so a table entry with no value here is reported by
  // ADD_FAILURE under its member name. A map key missing from the table is simply never looked up.
  for (const ContactFieldInfo& info : kContactFieldTable) {
    const auto value = values.find(info.field);
    if (value == values.end()) ADD_FAILURE() << info.member << " has no value in the round trip";
    else f[info.field] = value->second;
  }
  return f;
}

// Builds a record with one field set and every other field empty, to probe quoting and empty rows
// one field at a time.
QByteArray recordWith(ContactField field, const QString& value) {
  ContactFields f;
  f[field] = value;
  return ContactRecord::fromFields(f, true).bytes();
}

}  // namespace

TEST_F(ContactExport, CsvHasTheHeaderOneLinePerRecordAndCrLf) {
  // Four records: the full one, one with every field empty, a note holding a comma, and a note
  // holding quotes.
  openData(ContactRecord::fromFields(everything(), true).bytes() + recordWith(FName, "") +
           recordWith(Notes, "Tea, not coffee") + recordWith(Notes, "say \"hi\""));
  const ExportResult r = exportAs(ExportFormat::Csv);
  ASSERT_TRUE(r.written);
  EXPECT_EQ(QFileInfo(r.path).fileName(), "ZTVC_Friends.csv");
  EXPECT_EQ(r.contacts, 4);
  // Expected bytes: a UTF-8 BOM, then the header, then one CRLF-ended line per record. The
  // birthdate is written with hyphens, 07-04-1976. The empty record still gives fifteen commas.
  // Only cells holding a comma or a quote are quoted, with inner quotes doubled; "Golf;Christmas"
  // stays bare.
  EXPECT_EQ(fileBytes(r.path),
            "\xEF\xBB\xBF"
            "First Name,MI,Last Name,Street1,Street2,City,State,Zip,Country,Home Phone,Cell Phone,Work Phone,Email,"
            "Birthdate,Category,Notes\r\n"
            "Ann,M,Lee,12 Oak Street,Apt 4,Ames,IA,50010,USA,555-1234,555-9876,555-0000,ann@example.com,07-04-1976,"
            "Golf;Christmas,Tea\r\n"
            ",,,,,,,,,,,,,,,\r\n"
            ",,,,,,,,,,,,,,,\"Tea, not coffee\"\r\n"
            ",,,,,,,,,,,,,,,\"say \"\"hi\"\"\"\r\n");
  // The completion text is built from the format and base name alone; no export has to run first.
  EXPECT_EQ(exportCompletionText(ExportFormat::Csv, "Friends"),
            "D O N E !  A csv file of contacts has been created and stored in your Zentrova folder.  "
            "This file is named ZTVC_Friends.csv");
}

TEST_F(ContactExport, TextFileSeparatesWithBarsAndQuotesOnlyWhatHoldsOne) {
  openData(recordWith(Notes, "Tea, not coffee") + recordWith(Notes, "a|b"));
  // The text export uses the ZTVT_ prefix, bars for separators and no BOM. A comma needs no quotes
  // here; only a cell holding a bar is quoted.
  const ExportResult r = exportAs(ExportFormat::Text);
  EXPECT_EQ(QFileInfo(r.path).fileName(), "ZTVT_Friends.txt");
  EXPECT_EQ(fileBytes(r.path),
            "First Name|MI|Last Name|Street1|Street2|City|State|Zip|Country|Home Phone|Cell Phone|Work Phone|Email|"
            "Birthdate|Category|Notes\r\n"
            "|||||||||||||||Tea, not coffee\r\n"
            "|||||||||||||||\"a|b\"\r\n");
  EXPECT_EQ(exportCompletionText(ExportFormat::Text, "Friends"),
            "D O N E !  A text file of contacts has been created and stored in your Zentrova folder.  "
            "This file is named ZTVT_Friends.txt");
}

TEST_F(ContactExport, BaseNameIsTheDataFilesTitleWhereverItLies) {
  // The directory and the extension are dropped whatever the extension's case, and a name with no
  // extension is kept whole.
  EXPECT_EQ(exportBaseName("/home/ann/Documents/Zentrova/Family.DAT"), "Family");
  EXPECT_EQ(exportBaseName("/mnt/usb/club.dat"), "club");
  EXPECT_EQ(exportBaseName("/tmp/Plain"), "Plain");
  EXPECT_EQ(exportFileName(ExportFormat::VCard, "Family"), "ZTVV_Family.vcf");
}

TEST_F(ContactExport, NoContactsWritesNothingAndASecondExportReplacesTheFirst) {
  // With no bytes the data file is empty. The export reports written false and leaves the folder
  // without any file.
  openData();
  EXPECT_FALSE(exportAs(ExportFormat::Csv).written);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  session.close();
  openData(recordWith(FName, "Ann") + recordWith(FName, "Bo"));
  const QString path = exportAs(ExportFormat::Csv).path;
  // Longer junk is written first, so the second export must truncate the file. The checks want it
  // to start with the BOM and header and hold exactly three CRLFs: the header plus two records.
  writeBytes(path, "old and longer than the new file will be, surely longer, much longer");
  exportAs(ExportFormat::Csv);
  EXPECT_TRUE(fileBytes(path).startsWith("\xEF\xBB\xBF" "First Name,MI"));
  EXPECT_EQ(fileBytes(path).count("\r\n"), 3);
  // A target folder that does not exist raises AppError instead of returning a result.
  EXPECT_THROW(exportContacts(session.contacts(), ExportFormat::Csv, folder.filePath("missing"), "Friends"),
               AppError);
}

TEST_F(ContactExport, VCardIsVersionThreeInUtf8) {
  ContactFields f = everything();
  f[FName] = QString::fromUtf8("Zoë");
  f[Notes] = "Tea; not coffee, thanks";
  // Expected card: N in last;first;middle order; FN made of the name parts joined by blanks; ADR
  // with an empty PO box, Street2 in the extended slot and Street1 in the street slot. Categories
  // split on ";" are joined with ",", and ";" and "," in NOTE are escaped with a backslash.
  EXPECT_EQ(vcard::cardOf(f),
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Zo\xC3\xAB;M;;\r\nFN:Zo\xC3\xAB M Lee\r\n"
            "ADR;TYPE=HOME:;Apt 4;12 Oak Street;Ames;IA;50010;USA\r\n"
            "TEL;TYPE=HOME,VOICE:555-1234\r\nTEL;TYPE=CELL,VOICE:555-9876\r\nTEL;TYPE=WORK,VOICE:555-0000\r\n"
            "EMAIL;TYPE=INTERNET:ann@example.com\r\nBDAY:1976-07-04\r\nCATEGORIES:Golf,Christmas\r\n"
            "NOTE:Tea\\; not coffee\\, thanks\r\nEND:VCARD\r\n");
  ContactFields longNote;
  // Eighty "é" take 160 bytes in UTF-8, more than one line can hold. The card must be folded: no
  // line longer than 75 octets before its CR, and each continuation begins with CRLF and a blank.
  longNote[Notes] = QString(80, u'é');
  const QByteArray card = vcard::cardOf(longNote);
  for (const QByteArray& line : card.split('\n')) EXPECT_LE(line.size(), 76);  // 75 and the CR
  EXPECT_TRUE(card.contains("\r\n "));
}

TEST(VCardExport, BirthdayOnlyForARealDayAndAlwaysADisplayName) {
  const struct {
    QString birthdate, last, email;
    const char* bday;  // nullptr: no BDAY line
    const char* fn;
  } cases[] = {
      {"07/04/1976", "Lee", "", "BDAY:1976-07-04\r\n", "FN:Lee\r\n"},
      {"02/31/1976", "", "a@x.de", nullptr, "FN:a@x.de\r\n"},
      {"7/-4/1976", "", "", nullptr, "FN:-\r\n"},
      {"12/25", "Lee", "", "BDAY:--1225\r\n", "FN:Lee\r\n"},  // no year known
  };
  // Cases: 07/04/1976 gives 1976-07-04, and 12/25 gives --1225 with no year. 02/31/1976 and
  // 7/-4/1976 give no BDAY line. FN falls back to the e-mail when there is no name, and to "-"
  // when there is neither.
  for (const auto& c : cases) {
    ContactFields f;
    f[Birthdate] = c.birthdate;
    f[LName] = c.last;
    f[Email] = c.email;
    const QByteArray card = vcard::cardOf(f);
    // Compares presence both ways, so an unexpected BDAY also fails. The card is printed when a
    // check fails.
    EXPECT_EQ(card.contains("BDAY"), c.bday != nullptr) << card.toStdString();
    if (c.bday) {
      EXPECT_TRUE(card.contains(c.bday));
    }
    EXPECT_TRUE(card.contains(c.fn)) << card.toStdString();
  }
}

// This record holds quotes and a comma in its note, mixed separators in Category, a non-ASCII
// letter and a birthdate without a year. Two more records each have only one name set.
TEST_F(ContactExport, ExportThenImportIntoAnEmptyFileGivesTheSameRecords) {
  ContactFields odd = everything();
  odd[Notes] = "He said \"hi\", then left";
  odd[Category] = "Golf; Tennis,Squash";
  odd[FName] = QString::fromUtf8("Zoë");
  odd[Birthdate] = "12/25";  // no year known: --1225 in both kinds of file
  const QByteArray original = ContactRecord::fromFields(everything(), true).bytes() +
                              ContactRecord::fromFields(odd, true).bytes() + recordWith(FName, "Xu") +
                              recordWith(LName, "Only");
  // For each format: export the original, open an empty data file, import the export, and compare
  // the data file's bytes with the original. Every field must survive both directions unchanged.
  for (ExportFormat format : {ExportFormat::Csv, ExportFormat::VCard}) {
    openData(original);
    const QString exported = exportAs(format).path;
    EXPECT_TRUE(fileBytes(exported).contains("--1225"));
    session.close();
    openData();
    const ImportResult r = importContacts(session, fake, exported);
    EXPECT_EQ(r.imported, 4) << exported.toStdString();
    EXPECT_EQ(data(), original) << exported.toStdString();
    session.close();
  }
}
