// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova convert: any address book into a new contacts file or vCard file, a contacts file
// there and back without losing a byte, and never over a file that is there.
#include "support/CommandTest.h"
#include "support/ContactFiles.h"

#include <QDir>
#include <QFile>

namespace {

struct ConvertCommand : CommandTest {
  QString path(const QString& name) { return dir.filePath(name); }
};

ContactFields fields(std::initializer_list<std::pair<ContactField, QString>> values) {
  ContactFields f;
  for (const auto& [field, value] : values) f[field] = value;
  return f;
}

}  // namespace

TEST_F(ConvertCommand, AVCardFileBecomesAContactsFileWithTheImportReport) {
  writeBytes(path("phone.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\n"
                                "ADR;TYPE=home:;;1200 North Riverside Boulevard Northwest;Ames;IA;50010;\r\n"
                                "END:VCARD\r\n");
  const QString out = run({"convert", path("phone.vcf"), path("Phone.DAT"), "--report", path("report.txt")});
  EXPECT_EQ(code, 0) << err.toStdString();
  EXPECT_TRUE(out.contains("Values shortened to fit: 1\n  line 1: Street Address \"1200 North Riverside Boulevard Northwest\" "
                           "stored as \"1200 North Riverside Blvd NW\""))
      << out.toStdString();
  EXPECT_TRUE(out.endsWith("1 contacts written to " + path("Phone.DAT") + "\n"));
  EXPECT_EQ(QString::fromUtf8(fileBytes(path("report.txt"))).replace("\n\n", "\n"), out);
  const QByteArray record = fileBytes(path("Phone.DAT"));
  ASSERT_EQ(record.size(), kRecordLength);
  EXPECT_EQ(ContactRecord::fromBytes(record).fields()[FStreet], "1200 North Riverside Blvd NW");

  // Into another vCard file the cards go as they are, photos and groups the program does not
  // read among them.
  const QByteArray card = "BEGIN:VCARD\nVERSION:4.0\nitem1.TEL:1\nPHOTO:data:x\nFN:Ann\nEND:VCARD\n";
  writeBytes(path("photo.vcf"), card);
  run({"convert", path("photo.vcf"), path("copy.vcf")});
  EXPECT_EQ(code, 0) << err.toStdString();
  EXPECT_EQ(fileBytes(path("copy.vcf")), card);
}

// Every field, odd values among them (a phone in words, a birthday without its year or on no
// real day, a contact named only by its e-mail, escapes of vCard text), and both reminder
// settings: the cards written give the very records back.
TEST_F(ConvertCommand, AContactsFileComesBackFromItsVCardFileByteForByte) {
  const std::pair<ContactFields, bool> contacts[] = {
      {fields({{FName, "Zoë"}, {MiddleInit, "Q"}, {LName, "O'Brien-Smith"}, {FStreet, "120 Riverside Blvd, Apt 21F"},
               {SStreet, "Suite 1600"}, {City, "Rancho Sta Marg"}, {State, "CA"}, {Zip, "92688-1234"}, {Country, "USA"},
               {HPhone, "905-555-1234"}, {CPhone, "+442079460958"}, {WPhone, "555-0100 x12"}, {Email, "zoe@example.com"},
               {Birthdate, "04/10/1980"}, {Category, "Christmas;Golf"}, {Notes, "Jazz, \\ blues; and \"soul\""}}),
       true},
      {fields({{Email, "bo@example.com"}, {HPhone, "555-CALL"}, {Birthdate, "12/25"}, {Notes, "Gate: 4#2"}}), false},
      {fields({{MiddleInit, "J"}, {Zip, "02134"}, {Birthdate, "01/02/1850"}, {State, "N1"}, {Country, "ZONE 2"},
               {Category, "A, B"}, {City, "St. Louis"}}),
       true},
      {fields({{LName, "Ray"}, {Birthdate, "13/45/1980"}}), false},
  };
  QByteArray original;
  for (const auto& [f, reminderOn] : contacts) original += ContactRecord::fromFields(f, reminderOn).bytes();
  writeBytes(path("Family.DAT"), original);

  run({"convert", path("Family.DAT"), path("Family.vcf")});
  ASSERT_EQ(code, 0) << err.toStdString();
  const QByteArray cards = fileBytes(path("Family.vcf"));
  EXPECT_EQ(cards.count("BEGIN:VCARD"), 4);
  run({"convert", path("Family.vcf"), path("Back.DAT")});
  ASSERT_EQ(code, 0) << err.toStdString();
  const QByteArray back = fileBytes(path("Back.DAT"));
  ASSERT_EQ(back.size(), original.size()) << cards.toStdString();
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(recordOf(back, n), recordOf(original, n)) << "record " << n;
}

TEST_F(ConvertCommand, RefusesAnOutputThatIsThereIsTheInputOrIsNoKnownKind) {
  const QByteArray bytes = recordBytes("Ann", "Lee");
  writeBytes(path("in.DAT"), bytes);
  writeBytes(path("old.vcf"), "mine");
  ASSERT_TRUE(QFile::link(path("nowhere.DAT"), path("link.DAT")));
  ASSERT_EQ(::link(QFile::encodeName(path("in.DAT")).constData(), QFile::encodeName(path("same.DAT")).constData()), 0);
  const struct {
    const char* out;
    const char* said;
  } cases[] = {
      {"out.csv", "must end in .DAT (a contacts file) or .vcf (a vCard file)"},
      {"in.DAT", "it is the input"},
      {"same.DAT", "it is the input"},
      {"old.vcf", "it exists already"},
      {"link.DAT", "it exists already"},
  };
  for (const auto& c : cases) {
    run({"convert", path("in.DAT"), path(c.out)});
    EXPECT_EQ(code, 2) << c.out;
    EXPECT_TRUE(err.contains(path(c.out)) && err.contains(c.said)) << err.toStdString();
  }
  EXPECT_EQ(fileBytes(path("in.DAT")), bytes);
  EXPECT_EQ(fileBytes(path("old.vcf")), "mine");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
            (QStringList{"in.DAT", "link.DAT", "old.vcf", "same.DAT"}));
}
