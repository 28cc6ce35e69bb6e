// SPDX-License-Identifier: GPL-3.0-or-later
// import and export from a script: the same jobs as the windows, messages on the streams,
// exit codes 0 done, 1 failed, 2 refused.
#include "support/ContactFiles.h"
#include "support/CommandTest.h"

#include <QDir>

namespace {

struct ExchangeCommands : CommandTest {
  QTemporaryDir home;
  QString data = dir.filePath("Family.DAT");
  // ZENTROVA_HOME points at a fresh temporary folder, which export uses as the Zentrova folder
  // further down; TearDown unsets it so later tests don't write there.
  void SetUp() override { qputenv("ZENTROVA_HOME", home.path().toUtf8()); }
  void TearDown() override { qunsetenv("ZENTROVA_HOME"); }
  // Writes the bytes to a file of that name in the test folder and returns its path.
  QString input(const QString& name, const QByteArray& bytes) {
    writeBytes(dir.filePath(name), bytes);
    return dir.filePath(name);
  }
};

// The CRLF-ended header row the export writes; import recognises it as a known layout, and the
// export checks compare whole files against it.
const QByteArray kOwnExport =
    "First Name,MI,Last Name,Street1,Street2,City,State,Zip,Country,Home Phone,Cell Phone,Work Phone,Email,"
    "Birthdate,Category,Notes\r\n";

}  // namespace

TEST_F(ExchangeCommands, ImportPrintsTheCompletionMessageAndRefusesAnUnknownHeader) {
  // Ann has an email and a birthdate in the export's dashed form; Bo has names only.
  const QString csv = input("in.csv", kOwnExport + "Ann,,Lee,,,,,,,,,,ann@example.com,07-04-1976,,\r\n"
                                                   "Bo,,Ray,,,,,,,,,,,,,\r\n");
  const QString out = run({"import", data, csv, "--reminders", "off"});
  EXPECT_EQ(code, 0) << err.toStdString();
  // Standard output starts with the completion line, followed by the columns the import matched.
  EXPECT_EQ(out.section('\n', 0, 0), "D O N E !  2 contacts successfully imported.");
  EXPECT_TRUE(out.section('\n', 1, 1).startsWith("Columns used: First Name, MI, Last Name"));
  EXPECT_FALSE(err.contains("Importing contacts"));  // no progress unless asked for
  const QByteArray b = fileBytes(data);
  // Two imported contacts make an 800-byte data file.
  ASSERT_EQ(b.size(), 800);
  EXPECT_EQ(b[397], '0');

  const QString report = dir.filePath("report.txt");
  // The same two rows again: each now matches a record already on file, so both are skipped, and
  // --progress sends the counter to standard error.
  const QString again = run({"import", data, csv, "--progress", "--report", report});
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(err.contains("Importing contacts: 2/2")) << err.toStdString();
  EXPECT_TRUE(again.contains("Lines skipped as duplicates: 2\n  line 2: Ann Lee, like Ann Lee (record 1)\n"));
  // The report file holds the standard output text with extra blank lines; collapsing each "\n\n"
  // to "\n" must give the output exactly.
  EXPECT_EQ(QString::fromUtf8(fileBytes(report)).replace("\n\n", "\n"), again);

  // A header that fits none of the known column sets is refused with code 2.
  run({"import", data, input("other.csv", "Company,Phone\r\nAcme,555\r\n")});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("fits none of the known layouts")) << err.toStdString();
}

TEST_F(ExchangeCommands, ListReportAndLabelsTakeACsvOrVCardFileAndWriteNothing) {
  // The third card has no END:VCARD and can't be read; the command warns and goes on with the
  // first two.
  const QString vcf = input("phone.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\n"
                                         "ADR:;;12 Oak St;Ames;Iowa;50010;\r\nEND:VCARD\r\n"
                                         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ray;Bo;;;\r\nEND:VCARD\r\n"
                                         "BEGIN:VCARD\r\nN:Cut;Off;;;\r\n");
  // Only Ann has an address, her state prints as IA, and the lowercase search text "ia" still
  // finds it.
  const QString out = run({"list", vcf, "--search", "state", "ia"});
  EXPECT_EQ(code, 0) << err.toStdString();
  EXPECT_TRUE(err.contains("warning: phone.vcf has cards that cannot be read")) << err.toStdString();
  // The name column is padded to 33 characters ("Ann Lee" plus 26 spaces) and the city column to
  // 16 ("Ames" plus 12).
  EXPECT_EQ(out.section('\t', 0, 2), "Ann Lee" + QString(26, u' ') + "\tAmes" + QString(12, u' ') + "\tIA") << out.toStdString();
  EXPECT_TRUE(out.endsWith("Contacts Found = 1\n"));
  const QString pdf = home.filePath("labels.pdf");
  run({"list-labels", input("people.csv", "First Name,Last Name,Home City\r\nBo,Ray,Ames\r\n"), "--pdf", pdf});
  EXPECT_EQ(code, 0) << err.toStdString();
  EXPECT_TRUE(wordsOnPage(pdf, 0).contains("Ray"));
  // The PDF went to the home folder, so the test folder must still hold only the two inputs: no
  // data file, report or other output.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"people.csv", "phone.vcf"}));  // nothing beside them
}

TEST_F(ExchangeCommands, TheReadmeExamplePrintsEveryValueOfAPhoneExportWhole) {
  // The comma inside the street value is escaped as "\," in the ADR line.
  const QString vcf = input("Phone contacts.vcf",
                            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Featherstonehaugh;Ann;;;\r\n"
                            "ADR;TYPE=home:;Suite 1600;120 Riverside Boulevard\\, Apt 21F;Rancho Santa Margarita;CA;92688;\r\n"
                            "CATEGORIES:Christmas,Golf\r\nEND:VCARD\r\n"
                            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Bo;;;\r\n"
                            "ADR:;;1 Main St;Truth or Consequences;NM;87901;\r\nCATEGORIES:Christmas\r\nEND:VCARD\r\n"
                            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ray;Cy;;;\r\nCATEGORIES:Work\r\nEND:VCARD\r\n");
  run({"list-labels", vcf, "--search", "category", "Christmas", "--pdf", pdf});
  EXPECT_EQ(code, 0) << err.toStdString();
  const QString text = words(0).join(u' ');
  // The words are joined with spaces, so these checks see word order, not line breaks; each value
  // must appear unshortened.
  for (const char* whole : {"Ann Featherstonehaugh", "120 Riverside Boulevard, Apt 21F Suite 1600",
                            "Rancho Santa Margarita, CA 92688", "Truth or Consequences, NM 87901"})
    EXPECT_TRUE(text.contains(QLatin1String(whole))) << whole << " in " << text.toStdString();
  // Cy Ray has only the Work category, so the Christmas search leaves him out.
  EXPECT_FALSE(text.contains("Ray"));
  // The list and the report show the same values whole.
  const QString listed = run({"list", vcf, "--search", "category", "Christmas"});
  // "Rancho Santa Margarita" is 22 characters, more than the 16 the city column pads to, and it
  // still ends whole at its tab.
  EXPECT_TRUE(listed.contains("Rancho Santa Margarita\t")) << listed.toStdString();
  run({"report", vcf, "--search", "category", "Christmas", "--pdf", pdf});
  EXPECT_EQ(code, 0) << err.toStdString();
  const QStringList reported = words(0);
  for (const char* word : {"Featherstonehaugh", "Margarita", "Consequences"})
    EXPECT_TRUE(reported.contains(QLatin1String(word))) << word << " in " << reported.join(u' ').toStdString();
}

TEST_F(ExchangeCommands, ExportWritesIntoTheZentrovaFolderOrTheOneGiven) {
  writeBytes(data, recordBytes("Ann", "Lee", "07/04/1976"));
  // Without --folder the csv lands in ZENTROVA_HOME, named ZTVC_ plus the data file's base name.
  const QString out = run({"export", data, "--csv"});
  EXPECT_EQ(code, 0) << err.toStdString();
  EXPECT_TRUE(out.startsWith("D O N E !  A csv file of contacts has been created and stored in your Zentrova "
                             "folder.  This file is named ZTVC_Family.csv\n"));
  // The default encoding starts the file with a UTF-8 byte order mark, and the 07/04/1976
  // birthdate is written as 07-04-1976.
  EXPECT_EQ(fileBytes(QDir(home.path()).filePath("ZTVC_Family.csv")),
            "\xEF\xBB\xBF" + kOwnExport + "Ann,,Lee,,,,,,,,,,,07-04-1976,,\r\n");
  writeBytes(data, recordBytes(QString::fromUtf8("Zoë"), "Lee"));
  // In windows-1252 there is no byte order mark, and ë is the single byte 0xEB.
  run({"export", data, "--csv", "--encoding", "windows-1252"});
  EXPECT_EQ(fileBytes(QDir(home.path()).filePath("ZTVC_Family.csv")), kOwnExport + "Zo\xEB,,Lee,,,,,,,,,,,,,\r\n");
  writeBytes(data, recordBytes("Ann", "Lee", "07/04/1976"));
  run({"export", data, "--vcf", "--folder", dir.path()});
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fileBytes(dir.filePath("ZTVV_Family.vcf")).startsWith("BEGIN:VCARD\r\nVERSION:3.0\r\n"));
  // An empty data file has nothing to export, which is a refusal (2), not a failure (1).
  writeBytes(data, {});
  run({"export", data, "--txt"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("There were no contacts on file."));
  // Asking for two formats at once is refused with 2.
  run({"export", data, "--csv", "--txt"});
  EXPECT_EQ(code, 2);  // a usage mistake
  // A CSV file read only exports too, every value whole and the birthdate in the export's form.
  run({"export", input("Phone.csv", "First Name,Last Name,Home City,Birthday\r\nAnn,Featherstonehaugh,"
                                    "Rancho Santa Margarita,1976-07-04\r\n"), "--csv", "--folder", dir.path()});
  // Home City lands in the City column, the 1976-07-04 Birthday comes out as 07-04-1976, and the
  // file is named after Phone.csv.
  EXPECT_EQ(code, 0) << err.toStdString();
  EXPECT_EQ(fileBytes(dir.filePath("ZTVC_Phone.csv")),
            "\xEF\xBB\xBF" + kOwnExport + "Ann,,Featherstonehaugh,,,Rancho Santa Margarita,,,,,,,,07-04-1976,,\r\n");
}
