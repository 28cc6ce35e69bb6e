// SPDX-License-Identifier: GPL-3.0-or-later
// Labels for the listed contacts on the recording surface: the three lines, each label from its
// own rectangle across then down the sheet, a new sheet when one is full, copies, and lines too
// long for their label.
#include "contacts/ContactFile.h"
#include "list/ListLabelsJob.h"
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ContactRecord contact(const QString& first, const QString& mi, const QString& street2 = {}) {
  ContactRecord r;
  r.setMember(memberOf(FName), first);
  r.setMember(memberOf(MiddleInit), mi);
  r.setMember(memberOf(LName), "Smith");
  r.setMember(memberOf(FStreet), "12 Oak St");
  r.setMember(memberOf(SStreet), street2);
  r.setMember(memberOf(City), "Springfield");
  r.setMember(memberOf(State), "IL");
  r.setMember(memberOf(Zip), "62704");
  return r;
}

struct Labels : ::testing::Test {
  QTemporaryDir dir;
  FakePlatform fake;
  std::unique_ptr<ContactFile> file;

  // A file of n contacts named C1 .. Cn, listed in file order.
  JobResult print(int n, int copies = 1, std::vector<int> records = {}) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) bytes += contact("C" + QString::number(i), "").bytes();
    writeBytes(dir.filePath("a.DAT"), bytes);
    file = ContactFile::openForReading(dir.filePath("a.DAT"));
    if (records.empty())
      for (int i = 1; i <= n; ++i) records.push_back(i);
    fake.answerPrint(copies);
    auto device = fake.printDevice();
    return printListLabels(fake, *device, *file, records);
  }
  const RecordedPage& page(int p, int doc = 0) { return fake.surface.documents().at(doc).pages.at(p); }
  // The names printed on each line of a page that holds any, with their columns.
  QStringList nameLines(int p, int doc = 0) {
    QStringList out;
    for (const PrintedLine& l : page(p, doc).lines) {
      if (l.runs.empty() || !l.runs[0].text.startsWith("C")) continue;
      QStringList s;
      for (const PrintedRun& r : l.runs) s << QString::number(r.column) + "=" + r.text.section(' ', 0, 0);
      out << s.join(' ');
    }
    return out;
  }
};

}  // namespace

TEST(ListLabelLines, NameStreetsAndCity) {
  auto lines = listLabelLines(contact("John", "Q").contact());
  EXPECT_EQ(lines, (std::array<QString, 3>{"John Q Smith", "12 Oak St ", "Springfield, IL  62704"}));
  EXPECT_EQ(listLabelLines(contact("John", "").contact())[0], "John Smith");
  EXPECT_EQ(listLabelLines(contact("John", "q").contact())[0], "John q Smith");
  EXPECT_EQ(listLabelLines(contact("John", "", "Apt 4").contact())[1], "12 Oak St Apt 4");
}

TEST_F(Labels, RowsAcrossTheSheetEachCopyADocumentAFullSheetEndsItsPage) {
  ASSERT_EQ(print(5, 2), JobResult::Printed);
  EXPECT_EQ(fake.printDialogs.at(0).flags, 0x80000);
  ASSERT_EQ(fake.surface.finishedDocuments(), 2);
  for (int doc : {0, 1}) EXPECT_EQ(nameLines(0, doc), (QStringList{"2=C1", "35=C2", "68=C3", "2=C4", "35=C5"}));
  EXPECT_EQ(fake.surface.documents()[0].orientation, paper::Portrait);

  fake.surface = RecordingSurface();
  ASSERT_EQ(print(61), JobResult::Printed);
  ASSERT_EQ(fake.surface.documents()[0].pages.size(), 3u);
  EXPECT_EQ(nameLines(0).size(), 30u);
  EXPECT_EQ(nameLines(0).last(), "68=C30");
  EXPECT_EQ(nameLines(1).first(), "2=C31");
  EXPECT_EQ(nameLines(2), (QStringList{"2=C61"}));
  EXPECT_EQ(fake.progresses.back().total, 3);
  EXPECT_EQ(fake.progresses.back().lastStep, 3);
  fake.surface = RecordingSurface();
  ASSERT_EQ(print(30), JobResult::Printed);
  EXPECT_EQ(fake.surface.documents()[0].pages.size(), 1u);  // no empty sheet after a full one
}

TEST_F(Labels, ListOrderDecidesAndALongLineBreaksOntoASpareLine) {
  ASSERT_EQ(print(3, 1, {3, 1, 2}), JobResult::Printed);
  EXPECT_EQ(nameLines(0), (QStringList{"2=C3", "35=C1", "68=C2"}));
  fake.surface = RecordingSurface();
  ContactRecord longStreet = contact("Long", "", QString(15, u'A'));
  longStreet.setMember(memberOf(FStreet), QString(30, u'S'));
  writeBytes(dir.filePath("b.DAT"), longStreet.bytes());
  const auto b = ContactFile::openForReading(dir.filePath("b.DAT"));
  fake.answerPrint(1);
  auto device = fake.printDevice();
  ASSERT_EQ(printListLabels(fake, *device, *b, {1}), JobResult::Printed);
  // Street 1 and street 2 on lines of their own, the block a half point smaller.
  QStringList texts;
  for (const PrintedLine& l : page(0).lines)
    if (!l.runs.empty()) {
      texts << l.runs.at(0).text;
      EXPECT_EQ(l.fontSize, 9.5);
    }
  EXPECT_EQ(texts, (QStringList{"Long Smith", QString(30, u'S'), QString(15, u'A'), "Springfield, IL  62704"}));
}

TEST_F(Labels, EmptyListPastedEntryAndCancel) {
  EXPECT_EQ(print(0), JobResult::Refused);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "Empty list, no labels to print.");
  EXPECT_EQ(fake.messages[0].title, "No contacts found");
  EXPECT_EQ(fake.messages[0].flags, mb::OK);
  EXPECT_TRUE(fake.printDialogs.empty());

  // A pasted entry carries record number 0, which names no record.
  fake.messages.clear();
  EXPECT_EQ(print(2, 1, {1, 0}), JobResult::Failed);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "A printer problem exists.  Check printer.");
  EXPECT_EQ(fake.messages[0].title, "Printer error");
  EXPECT_EQ(fake.messages[0].flags, mb::Exclamation);
  EXPECT_EQ(fake.surface.finishedDocuments(), 0);

  // Cancel in the progress dialog kills the document and says nothing.
  fake.messages.clear();
  fake.surface = RecordingSurface();
  fake.cancelAtStep = 1;
  EXPECT_EQ(print(40), JobResult::Refused);
  EXPECT_TRUE(fake.surface.documents().back().killed);
  EXPECT_EQ(fake.surface.finishedDocuments(), 0);
  EXPECT_TRUE(fake.messages.empty());
}

// An address book file's name parts on the block labels and envelopes print: prefix and suffix
// around the name, the organisation on its own line where the destination's post wants it, and
// alone for a company's contact.
TEST(ListLabelBlock, NamePartsAndTheOrganisationWhereThePostWantsThem) {
  const struct {
    const char *prefix, *first, *last, *suffix, *organisation, *street, *city, *zip, *country;
    QStringList block;
  } cases[] = {
      {"Dr.", "Ana", "Ruiz", "Jr.", "Ruiz Dental", "12 Oak St", "Ames", "50010", "",
       {"Dr. Ana Ruiz Jr.", "Ruiz Dental", "12 Oak St ", "Ames, IA  50010"}},
      {"", "", "Acme Hardware Co.", "", "Acme Hardware Co.", "200 Main St", "Ames", "50010", "",
       {"Acme Hardware Co.", "200 Main St ", "Ames, IA  50010"}},
      {"Mr.", "Oliver", "Bennett", "III", "Bennett & Sons", "27 Kensington Park Road", "London", "W11 2EU", "UK",
       {"Mr. Oliver Bennett III", "Bennett & Sons", "27 Kensington Park Road", "LONDON", "W11 2EU", "UNITED KINGDOM"}},
      {"Dr.", "Anna", "Berger", "", "Berger GmbH", "Hauptstraße 1", "Wien", "1010", "Austria",
       {"Berger GmbH", "Dr. Anna Berger", "Hauptstraße 1", "1010 WIEN", "AUSTRIA"}},
      {"", "", "Berger GmbH", "", "Berger GmbH", "Hauptstraße 1", "Wien", "1010", "Austria",
       {"Berger GmbH", "Hauptstraße 1", "1010 WIEN", "AUSTRIA"}},
  };
  for (const auto& c : cases) {
    Contact contact;
    contact.namePrefix = c.prefix;
    contact.nameSuffix = c.suffix;
    contact.organisation = c.organisation;
    contact[FName] = c.first;
    contact[LName] = QString::fromUtf8(c.last);
    contact[FStreet] = QString::fromUtf8(c.street);
    contact[City] = c.city;
    contact[State] = QString(c.country).isEmpty() ? "IA" : "";
    contact[Zip] = c.zip;
    contact[Country] = c.country;
    EXPECT_EQ(listLabelBlock(contact, "US"), c.block) << c.last;
  }
}
