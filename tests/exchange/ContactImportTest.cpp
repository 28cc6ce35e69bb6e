// SPDX-License-Identifier: GPL-3.0-or-later
// The import job over a real contact file: the bytes it writes, what it leaves out, and how
// it ends.
#include "exchange/ContactImport.h"
#include "ExporterFiles.h"
#include "ImportFixture.h"

#include <QStringEncoder>

using namespace exporters;

namespace {

// The fixture runs importContacts against its own session and fake. The fake also records progress
// and can cancel, as the progress test shows.
struct ContactImport : ImportFixture {
  ImportResult run(const QString& path) { return importContacts(session, fake, path); }
};

// Joins the lines with CRLF, ends the last line as well, and encodes the text as UTF-8.
QByteArray lines(std::initializer_list<QString> l) { return QStringList(l).join("\r\n").toUtf8() + "\r\n"; }

}  // namespace

TEST_F(ContactImport, WritesWholeRecordsWithTheReminderState) {
  openData();
  const ImportResult r = run(input("own.csv", lines({kOwnExport, "Ann,M,Lee,12 Oak Street,,Ames,IA,50010,USA,"
                                                                 "555-1234,,,ann@example.com,07-04-1976,Golf,",
                                                     "Bo,,Ray,,,,,,,,,,,,,"})));
  EXPECT_EQ(r.outcome, ImportResult::Outcome::Imported);
  EXPECT_EQ(r.imported, 2);
  const QByteArray b = data();
  // 800 bytes for two contacts: each contact becomes exactly one 400-byte record.
  ASSERT_EQ(b.size(), 800);
  for (int n = 1; n <= 2; ++n) {
    const QByteArray rec = recordOf(b, n);
    // Each record must hold its separators at the fixed offsets and a CRLF at the line end.
    for (int offset : kSeparatorOffsets) EXPECT_EQ(rec[offset], '|') << offset;
    EXPECT_EQ(rec.mid(kLineEndOffset, 2), "\r\n");
    // The reminder flag sits at offset 397. An empty data file means reminders on, so each record
    // holds '1'.
    EXPECT_EQ(rec[397], '1');  // an empty file: reminders on
  }
  // The first name is padded with blanks to 11 bytes. The birthdate 07-04-1976 is stored at offset
  // 226 as YYYYMMDD.
  EXPECT_EQ(b.left(11), "Ann        ");
  EXPECT_EQ(b.mid(226, 8), "19760704");
  EXPECT_TRUE(session.bdayOffEnabled());
  EXPECT_EQ(completionText(r).section("\n", 0, 0), "D O N E !  2 contacts successfully imported.");
  EXPECT_TRUE(completionText(r).endsWith("Columns used: First Name, MI, Last Name, Street1, Street2, City, State, "
                                         "Zip, Country, Home Phone, Cell Phone, Work Phone, Email, Birthdate, "
                                         "Category, Notes."));
}

TEST_F(ContactImport, ReminderFlagFollowsTheFilesState) {
  // The data file holds one record written with false as the last argument, so reminderOn() is
  // false. The imported record, number 2, must copy that state as '0' instead of defaulting to on.
  openData(recordBytes("Zed", "First", {}, false));
  ASSERT_FALSE(session.reminderOn());
  run(input("own.csv", lines({kOwnExport, "Ann,,Lee,,,,,,,,,,,,,"})));
  EXPECT_EQ(recordOf(data(), 2)[397], '0');
}

TEST_F(ContactImport, ContactsAlreadyOnFileAreLeftOutButRepeatsWithinTheFileAreNot) {
  openData();
  const QString file = input("own.csv", lines({kOwnExport, "Ann,,Lee,,,,,,,,,,ann@example.com,,,",
                                               "Ann,,Lee,,,,,,,,,,ann@example.com,,,", "Bo,,Ray,,,,,,,,,,,,,",
                                               "Cy,,Day,,,,,,,,,,,,,"}));
  // The two identical Ann Lee lines are not compared with each other, so both are written and the
  // count is four.
  EXPECT_EQ(run(file).imported, 4);  // nothing on file yet
  // On the second run each line matches a record now on file, so nothing is written and records()
  // stays at four.
  EXPECT_EQ(run(file).imported, 0);  // a second time: every one on file
  EXPECT_EQ(records(), 4);
  // A contact on file without e-mail does not turn every line without e-mail into a duplicate.
  EXPECT_EQ(run(input("more.csv", lines({kOwnExport, "Di,,Fox,,,,,,,,,,,,,"}))).imported, 1);
}

TEST_F(ContactImport, EncodingsAndLineEndsOfModernExportsAreRead) {
  const QString text = kOwnExport + "\nZoë,,Brontë,,,,,,,,,,,,,\nÅsa,,Öberg,,,,,,,,,,,,,\n";
  QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
  // Four encodings of the same text: plain UTF-8, UTF-8 with a BOM, UTF-16LE with a BOM, and
  // Latin-1 with CR-only line ends. Each must import both contacts.
  const QByteArray variants[] = {text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), QByteArray(utf16.encode(text)),
                                 QString(text).replace("\n", "\r").toLatin1()};
  for (const QByteArray& bytes : variants) {
    openData();
    EXPECT_EQ(run(input("in.csv", bytes)).imported, 2);
    // "Zoë" is stored as the single byte 0xEB and padded with blanks to 11 bytes.
    EXPECT_EQ(data().left(11), "Zo\xEB        ");  // stored in the Windows code page
    // Reading record 2 back through fieldsOf decodes the code page to the same Unicode text.
    EXPECT_EQ(fieldsOf(2)[LName], QString::fromUtf8("Öberg"));
    session.close();
  }
}

TEST_F(ContactImport, TheReportNamesDuplicatesShortenedAndMovedValuesAndStrayQuotes) {
  openData(recordBytes("Ann", "Lee", {}));
  const ImportResult r = run(input("in.csv", lines({kOwnExport, "Ann,,Lee,,,,,,,,,,,,,",
                                                    "Bo,,Bartholomew-Fitzgerald,,,,,,,,,,,,,",
                                                    "Cy,,\"Day,,,,,,,,,,,Oz,,,"})));
  EXPECT_EQ(completionText(r), "D O N E !  2 contacts successfully imported.\n\n"
                               "Columns used: First Name, MI, Last Name, Street1, Street2, City, State, Zip, "
                               "Country, Home Phone, Cell Phone, Work Phone, Email, Birthdate, Category, Notes.\n\n"
                               "Lines skipped as duplicates: 1\n  line 2: Ann Lee, like Ann Lee (record 1)\n\n"
                               "Values shortened to fit: 1\n"
                               "  line 3: Last Name \"Bartholomew-Fitzgerald\" stored as \"Bartholomew-Fitz\"\n\n"
                               "Lines with a quote never closed, read as written: 1\n  line 4");
}

// Every line no contact came from is in the report, with its number and why.
TEST_F(ContactImport, EveryLineNotImportedIsNamedWithItsReason) {
  const QString card = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:%1;;;\r\nEND:VCARD\r\n";
  const struct {
    const char* name;
    QByteArray bytes;
    int imported;
    QString report;
  } cases[] = {
      {"semicolons.csv", "Name;First;Last;Email;Phone\r\n;;Lee;lee@example.com;555\r\nAnn Lee;Ann;Lee;ann@x.com;5\r\n", 1,
       "Lines not imported: 1\n  line 2: layout 5 skips a line whose cell 1 (\"Name\") is empty"},
      {"encoding.vcf", "ENCODING:UTF-8\r\n" + card.arg("Lee;Ann").toUtf8() + card.arg("Ray;Bo").toUtf8(), 2,
       "Lines not imported: 1\n  line 1: outside any card"},
      {"yahoo.csv", (kYahoo + "\r\n" + lineFor(kYahoo, {{"First", "Yahoo! Phone"}, {"Last", "Lee"}})).toUtf8(), 0,
       "Lines not imported: 1\n  line 2: layout 1 skips a line holding \"Yahoo! Phone\""},
      {"own.csv", lines({kOwnExport, ",,,,,,,,,,,,,,,", QString(70000, 'x'), "Bo,,Ray,,,,,,,,,,,,,", "Ann,,Lee,,,,,,,,,,,,,"}),
       1,
       "Lines skipped as duplicates: 1\n  line 5: Ann Lee, like Ann Lee (record 1)\n\n"
       "Lines not imported: 2\n  line 2: no value in it\n  line 3: longer than 64 KB, not read"},
  };
  for (const auto& c : cases) {
    openData(c.name == QString("own.csv") ? recordBytes("Ann", "Lee", {}) : QByteArray());
    const ImportResult r = run(input(c.name, c.bytes));
    EXPECT_EQ(r.imported, c.imported) << c.name;
    // Compared as std::string, so a mismatch prints readable text.
    EXPECT_EQ(importReportText(r).toStdString(), c.report.toStdString()) << c.name;
    session.close();
  }
}

// A phone's long address comes into the record shortened the postal way, its unit in
// Street 2, and the report says what was shortened.
TEST_F(ContactImport, AnAddressTooLongForTheRecordIsShortenedBeforeItIsCut) {
  openData();
  const ImportResult r = run(input(
      "phone.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\n"
                   "ADR;TYPE=HOME:;;120 Riverside Boulevard, Apt 21F;North Little Rock;AR;72114;\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ray;Bo;;;\r\n"
                   "ADR;TYPE=HOME:;Suite 1600;1600 Northwest Pennsylvania Avenue;Rancho Santa Margarita;CA;;\r\n"
                   "END:VCARD\r\n"));
  // mid(31, 64) covers Street1 (30 bytes), Street2 (15) and City (16), each followed by its bar.
  // The 32-character street is split so "Apt 21F" goes to Street2. "North Little Rock" is
  // shortened to "N Little Rock".
  EXPECT_EQ(recordOf(data(), 1).mid(31, 64), "120 Riverside Boulevard       |Apt 21F        |N Little Rock   |");
  EXPECT_EQ(recordOf(data(), 2).mid(31, 64), "1600 NW Pennsylvania Ave      |Suite 1600     |Rancho Santa Mar|");
  EXPECT_EQ(importReportText(r).toStdString(),
            "Values shortened to fit: 3\n"
            "  line 1: City \"North Little Rock\" stored as \"N Little Rock\"\n"
            "  line 6: Street Address \"1600 Northwest Pennsylvania Avenue\" stored as \"1600 NW Pennsylvania Ave\"\n"
            "  line 6: City \"Rancho Santa Margarita\" stored as \"Rancho Santa Mar\"");
}

// The window names the first ten of a list; the report file names every one.
TEST_F(ContactImport, TheWindowNamesTenDuplicatesAndTheReportFileEveryOne) {
  openData(recordBytes("Ann", "Lee", {}));
  QStringList l = {kOwnExport};
  for (int i = 0; i < 12; ++i) l << "Ann,,Lee,,,,,,,,,,,,,";
  const ImportResult r = run(input("again.csv", lines({l.join("\r\n")})));
  EXPECT_EQ(r.report.duplicates, 12);
  EXPECT_TRUE(completionText(r).endsWith("  line 11: Ann Lee, like Ann Lee (record 1)\n  ... and 2 more"));
  EXPECT_TRUE(importReportText(r).endsWith("  line 13: Ann Lee, like Ann Lee (record 1)"));
}

TEST(ImportReport, ControlCharactersInNamesAndValuesAreShownEscaped) {
  // A name on file or in the input cannot set a terminal's title or forge a report line.
  ImportResult r;
  // The result is built by hand, so only the text formatting is tested.
  r.imported = 0;
  r.columnsUsed = {"First\x1b[2J"};
  r.report.duplicates = 1;
  r.report.duplicatesNamed.push_back({2, "Ann\x1b]0;owned\x07 Lee", "Ann\nLee (record 1)"});
  r.report.movedToNotes.push_back({3, "Work phone", QString("555\r") + QChar(0x9b), {}});
  // ESC, BEL, CR, LF and U+009B must come out as \x.., \r or \n escapes. This covers the column
  // name, both duplicate names and the moved value.
  EXPECT_EQ(completionText(r), "D O N E !  0 contacts successfully imported.\n\n"
                               "Columns used: First\\x1b[2J.\n\n"
                               "Lines skipped as duplicates: 1\n"
                               "  line 2: Ann\\x1b]0;owned\\x07 Lee, like Ann\\nLee (record 1)\n\n"
                               "Values moved to Notes: 1\n  line 3: Work phone \"555\\r\\x9b\"");
}

TEST_F(ContactImport, ProgressIsShownAndCancelKeepsWhatWasWritten) {
  openData();
  QStringList l = {kOwnExport};
  for (int i = 0; i < 100; ++i) l << QString("P%1,,Person,,,,,,,,,,,,,").arg(i);
  // 100 rows, and the fake cancels at step 50.
  fake.cancelAtStep = 50;
  const ImportResult r = run(input("many.csv", lines({l.join("\r\n")})));
  EXPECT_EQ(r.outcome, ImportResult::Outcome::Cancelled);
  // Cancelling keeps the 50 records already written; nothing is rolled back.
  EXPECT_EQ(r.imported, 50);
  EXPECT_EQ(records(), 50);
  // One progress report, whose total is the 100 data rows, not the 101 lines.
  ASSERT_EQ(fake.progresses.size(), 1u);
  EXPECT_EQ(fake.progresses[0].total, 100);
  EXPECT_EQ(fake.progresses[0].text, "Importing contacts");
  EXPECT_EQ(completionText(r), "Import cancelled.  50 contacts were imported before it stopped.\n\n"
                               "Columns used: First Name, MI, Last Name, Street1, Street2, City, State, Zip, "
                               "Country, Home Phone, Cell Phone, Work Phone, Email, Birthdate, Category, Notes.");
}

TEST_F(ContactImport, FilesThatCannotBeReadFailAndNothingIsWritten) {
  openData();
  // An empty file and a missing file both throw AppError.
  EXPECT_THROW(run(input("empty.csv", {})), AppError);
  EXPECT_THROW(run(dir.filePath("missing.csv")), AppError);
  // The two headers differ only by "Company" against "Company Name", yet give different outcomes,
  // NoLayout and NotCompatible. Neither throws, and no record is written.
  EXPECT_EQ(run(input("other.csv", "Company,Phone\r\nAcme,555\r\n")).outcome, ImportResult::Outcome::NoLayout);
  EXPECT_EQ(run(input("other.csv", "Company Name,Phone\r\nAcme,555\r\n")).outcome,
            ImportResult::Outcome::NotCompatible);
  // A file with only the header imports nothing and is not an error.
  EXPECT_EQ(run(input("header.csv", lines({kOwnExport}))).imported, 0);
  EXPECT_EQ(records(), 0);
  session.close();
  // After session.close() an import throws AppError.
  EXPECT_THROW(run(input("own.csv", lines({kOwnExport, "Ann,,Lee,,,,,,,,,,,,,"}))), AppError);
}

// An input beyond what any address book holds is refused, naming the limit, before it is
// read into memory: larger than 2 GiB, or more than ten million lines (blank ones too).
TEST_F(ContactImport, AnInputOverTheLimitsIsRefusedNamingThem) {
  const QString huge = dir.filePath("huge.csv"), many = dir.filePath("many.csv");
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("First Name\nAnn\n") > 0);
    // 2 GiB plus one byte: one byte past the size limit.
    ASSERT_TRUE(f.resize((qint64(2) << 30) + 1));  // sparse: takes no room on the disk
  }
  const QByteArray header = "First Name\n";
  writeBytes(many, header + QByteArray(10'000'000 - 2, '\n') + "Ann");
  EXPECT_EQ(contactsOfFile(many).size(), 1u);  // ten million lines exactly
  writeBytes(many, header + QByteArray(10'000'000 - 1, '\n') + "Ann");
  const struct {
    QString path, limit;
  } cases[] = {{huge, "larger than 2 GiB (2,147,483,648 bytes)"}, {many, "more than 10,000,000 lines"}};
  for (const auto& c : cases) {
    try {
      contactsOfFile(c.path);
      ADD_FAILURE() << "read " << c.path.toStdString();
    } catch (const ContactFileRefused& e) {
      // The description starts with the file name, then ": it is" or ": it holds", then the limit.
      EXPECT_TRUE(e.description.startsWith(QFileInfo(c.path).fileName() + ": it is " + c.limit) ||
                  e.description.startsWith(QFileInfo(c.path).fileName() + ": it holds " + c.limit))
          << e.description.toStdString();
    }
  }
}
