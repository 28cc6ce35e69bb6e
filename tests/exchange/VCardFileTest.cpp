// SPDX-License-Identifier: GPL-3.0-or-later
// A vCard file changed in place: the cards the user did not change, and everything between
// them, stay byte for byte; a changed card changes only in the lines of what was changed.
#include "exchange/VCardFile.h"

#include "contacts/ContactFile.h"
#include "exchange/AddressBooks.h"
#include "exchange/CardSpans.h"
#include "support/ContactFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Cards as phones and address books write them: a photo folded over many lines, grouped
// properties with labels, X- properties, a 2.1 card in quoted-printable, a second address,
// text before the first card, LF line ends in one card.
const QByteArray kPhoneCard =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Phone//EN\r\nN:Lee;Ann;Beth;Dr.;\r\nFN:Dr. Ann Beth Lee\r\n"
    "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0a\r\n"
    " HBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgyPC4zNDL/2wBDAQkJCQwLDBgNDRgyIRwhMjIyMjIy\r\n"
    " MjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjL/wAARCAABAAEDASIA\r\n"
    "item1.ADR;TYPE=HOME:;;12 Oak St;Springfield;IL;62704;USA\r\nitem1.X-ABLabel:_$!<Home>!$_\r\n"
    "ADR;TYPE=WORK:;;1 Plaza;Chicago;IL;60601;\r\nTEL;TYPE=CELL:(217) 555-0101\r\n"
    "X-SOCIALPROFILE;TYPE=twitter:https://example.com/ann\r\nURL:https://example.com\r\n"
    "NOTE:Met at the fair\\, 2019\r\nEND:VCARD\r\n";
const QByteArray kOldPhoneCard =
    "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=B6rg\r\n"
    "TEL;HOME;VOICE:030 1234\r\nEND:VCARD\r\n";
const QByteArray kLfCard = "BEGIN:VCARD\nVERSION:4.0\nFN:Bo Ng\nN:Ng;Bo;;;\nEMAIL;PREF=1:bo@example.com\nEND:VCARD\n";
const QByteArray kFile = "Exported by a phone\r\n" + kPhoneCard + kOldPhoneCard + "\r\n" + kLfCard;

struct VCardFileFixture : ::testing::Test {
  QTemporaryDir dir;
  QString path = dir.filePath("Phone contacts.vcf");
  void SetUp() override { writeBytes(path, kFile); }
};

using VCardFileChanges = VCardFileFixture;

}  // namespace

TEST(CardSpans, CardsAreFoundFromTheirBeginToTheEndOfTheirEnd) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::vector<std::pair<qint64, qint64>> spans;
  };
  const Case cases[] = {
      {"text around cards", "x\r\nBEGIN:VCARD\r\nEND:VCARD\r\n\r\nbegin:vcard\nend:vcard  \ny", {{3, 27}, {29, 53}}},
      {"a byte-order mark is the file's", "\xEF\xBB\xBF" "BEGIN:VCARD\nEND:VCARD", {{3, 24}}},
      {"a nested card belongs to the one around it",
       "BEGIN:VCARD\nAGENT:\nBEGIN:VCARD\nEND:VCARD\nEND:VCARD\n", {{0, 51}}},
      {"a folded line is no edge", "BEGIN:VCARD\nNOTE:a\n END:VCARD\nEND:VCARD\n", {{0, 40}}},
      {"a card the file ends inside", "BEGIN:VCARD\nFN:A\n", {{0, 17}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fed a few bytes at a time, as a file is read in blocks: lines cut anywhere.
    vcard::CardSpanScanner scanner;
    for (qsizetype at = 0; at < c.bytes.size(); at += 5) scanner.feed(QByteArrayView(c.bytes).sliced(at, std::min<qsizetype>(5, c.bytes.size() - at)));
    std::vector<std::pair<qint64, qint64>> got;
    for (const vcard::CardSpan& s : scanner.finish()) got.push_back({s.start, s.end});
    EXPECT_EQ(got, c.spans);
  }
}

TEST_F(VCardFileChanges, AnEditedStreetChangesOnlyItsAddressLine) {
  struct stat before {};
  ::stat(QFile::encodeName(path).constData(), &before);
  {
    auto file = VCardFile::open(path);
    ASSERT_EQ(file->count(), 3);
    Contact ann = file->contact(1);
    EXPECT_EQ(ann[FStreet], "12 Oak St");
    EXPECT_EQ(ann.namePrefix, "Dr.");
    EXPECT_EQ(file->contact(2)[LName], QString::fromUtf8("Müller"));
    ann[FStreet] = "1200 North Featherstonehaugh Boulevard 4";  // 40 characters
    file->replace(1, ann);
  }
  QByteArray expected = kFile;
  // Folded at 75 bytes, as the card folds its lines.
  expected.replace("item1.ADR;TYPE=HOME:;;12 Oak St;Springfield;",
                   "item1.ADR;TYPE=HOME:;;1200 North Featherstonehaugh Boulevard 4;Springfield;\r\n ");
  EXPECT_EQ(fileBytes(path), expected);
  // In place: the same file, no journal left.
  struct stat after {};
  ::stat(QFile::encodeName(path).constData(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Phone contacts.vcf"}));
  EXPECT_EQ(VCardFile::openForReading(path)->contact(1)[FStreet], "1200 North Featherstonehaugh Boulevard 4");
}

TEST_F(VCardFileChanges, ChangedValuesGoIntoTheirPropertiesInTheCardsOwnStyle) {
  // A 2.1 quoted-printable name is written anew in plain UTF-8; a missing property is added
  // before END in the card's line ends; an emptied one goes; the reminder is ours.
  auto file = VCardFile::open(path);
  Contact jorg = file->contact(2);
  jorg[FName] = QString::fromUtf8("Jörg-Peter");
  jorg[HPhone] = "";
  jorg[Email] = "jp@example.com";
  file->replace(2, jorg);
  Contact bo = file->contact(3);
  bo[Birthdate] = "04/10/1980";
  bo.reminderOn = false;
  file->replace(3, bo);
  EXPECT_EQ(file->cardBytes(2), "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8:M\xC3\xBCller;J\xC3\xB6rg-Peter;;;\r\n"
                                "FN;CHARSET=UTF-8:J\xC3\xB6rg-Peter M\xC3\xBCller\r\nEMAIL;TYPE=INTERNET:jp@example.com\r\nEND:VCARD\r\n");
  EXPECT_EQ(file->cardBytes(3), "BEGIN:VCARD\nVERSION:4.0\nFN:Bo Ng\nN:Ng;Bo;;;\nEMAIL;PREF=1:bo@example.com\n"
                                "BDAY:1980-04-10\nX-ZENTROVA-REMINDER:0\nEND:VCARD\n");
  EXPECT_FALSE(file->contact(3).reminderOn);
  EXPECT_EQ(file->cardBytes(1), kPhoneCard);
}

// Cards the reader takes in its own way: the old code page (no UTF-8 in the whole card), a
// carriage return alone as a line end (also all through a file), a first address without a
// street. An edit reads back as made, and nothing else changes.
TEST(VCardFileEdits, ReadTheCardAsTheReaderDoes) {
  const QByteArray cards[] = {
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:M\xFCller;J\xF6rg\r\nADR;HOME:;;Stra\xDF" "e 1;K\xF6ln;;50667;\r\nEND:VCARD\r\n",
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann\r\nADR:;;1 Oak St;Ames\rNOTE:tea\r\nEND:VCARD\r\n",
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann\r\nADR;TYPE=WORK:;;;Ames;;;\r\nADR:;;1 Oak St;Ames;;;\r\nEND:VCARD\r\n",
      "BEGIN:VCARD\rVERSION:3.0\rN:Lee;Ann\rADR:;;1 Oak St;Ames;;;\rEND:VCARD\r",
  };
  for (const QByteArray& card : cards) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cards.vcf");
    writeBytes(path, card);
    const Contact before = VCardFile::open(path)->contact(1);
    Contact edited = before;
    edited[FStreet] = QString::fromUtf8("120 Riverside Boulevard, Apt 21F");
    VCardFile::open(path)->replace(1, edited);
    const auto file = VCardFile::open(path);
    ASSERT_EQ(file->count(), 1) << card.toStdString();
    EXPECT_EQ(file->contact(1).fields, edited.fields) << card.toStdString();
  }
}

TEST_F(VCardFileChanges, AddAndDeleteLeaveEveryOtherByte) {
  auto file = VCardFile::open(path);
  Contact c;
  c[FName] = "Cy";
  c[LName] = "Young";
  c[City] = "Rancho Santa Margarita";
  c.reminderOn = true;
  file->add(c);
  ASSERT_EQ(file->count(), 4);
  EXPECT_TRUE(fileBytes(path).startsWith(kFile));
  EXPECT_EQ(file->contact(4)[City], "Rancho Santa Margarita");
  file->remove(2);
  QByteArray expected = kFile;
  expected.remove(expected.indexOf(kOldPhoneCard), kOldPhoneCard.size());
  EXPECT_EQ(file->count(), 3);
  EXPECT_TRUE(fileBytes(path).startsWith(expected));
  EXPECT_EQ(file->contact(3)[LName], "Young");
}

TEST_F(VCardFileChanges, TheReminderSwitchWritesOnlyTheCardsItChanges) {
  auto file = VCardFile::open(path);
  file->setReminders(true);  // every card has them on already
  EXPECT_EQ(fileBytes(path), kFile);
  file->setReminders(false);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(file->contact(n).reminderOn);
  file->setReminders(true);
  QByteArray expected = kFile;
  expected.replace("END:VCARD\r\n", "X-ZENTROVA-REMINDER:1\r\nEND:VCARD\r\n").replace("END:VCARD\n", "X-ZENTROVA-REMINDER:1\nEND:VCARD\n");
  EXPECT_EQ(fileBytes(path), expected);
}

TEST_F(VCardFileChanges, AFileChangedByAnotherProgramIsNotSavedOver) {
  auto file = VCardFile::open(path);
  Contact ann = file->contact(1);
  writeBytes(path, kFile + kLfCard);  // another program adds a card
  ann[City] = "Chicago";
  try {
    file->replace(1, ann);
    FAIL() << "saved over another program's change";
  } catch (const AppError& e) {
    EXPECT_TRUE(e.description.contains("was changed by another program")) << e.description.toStdString();
  }
  EXPECT_EQ(fileBytes(path), kFile + kLfCard);
  // Told to, the change goes into the file as it now is: the other program's card stays.
  file->takeDiskChanges();
  file->replace(1, ann);
  EXPECT_EQ(file->count(), 4);
  EXPECT_EQ(VCardFile::openForReading(path)->contact(1)[City], "Chicago");
  EXPECT_TRUE(fileBytes(path).endsWith(kOldPhoneCard + "\r\n" + kLfCard + kLfCard));
}

TEST_F(VCardFileChanges, ACardThatCannotBeReadIsKeptAsItIsAndNamed) {
  // The file ends inside a card: not shown, kept, and a new card goes before it, so that it
  // is not read as part of it.
  const QByteArray cut = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Cut;Off;;;\r\n";
  writeBytes(path, kFile + cut);
  auto file = VCardFile::open(path);
  EXPECT_EQ(file->count(), 3);
  EXPECT_EQ(file->openingNote(), "Phone contacts.vcf has cards that cannot be read. They are kept in the file as they "
                                 "are, but not shown. They begin on these lines: 30.");
  Contact c;
  c[LName] = "Young";
  file->add(c);
  EXPECT_TRUE(fileBytes(path).startsWith(kFile + "BEGIN:VCARD"));
  EXPECT_TRUE(fileBytes(path).endsWith("END:VCARD\r\n" + cut));
  EXPECT_EQ(VCardFile::openForReading(path)->contact(4)[LName], "Young");
}

