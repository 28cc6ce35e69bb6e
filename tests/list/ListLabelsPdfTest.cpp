// SPDX-License-Identifier: GPL-3.0-or-later
// Labels for the listed contacts on paper: with every line at its field's full width, each
// word of each label lies inside that label's published rectangle, with its margins, sheet
// after sheet, measured on the PDF (poppler's word boxes), not on the program's arithmetic.
#include "contacts/ContactFile.h"
#include "list/ListLabelsJob.h"
#include "printing/SheetCatalogue.h"
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"
#include "support/PublishedSheets.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Name, street and city lines as long as the fields allow (30, 46 and 32 characters).
ContactRecord fullWidth(int n) {
  // Each line is built to its field's full width: "P0000000001 X Featherstonehaug" is 11+1+1+1+16
  // = 30 characters, the two streets joined by a space make 30+1+15 = 46, and "Rancho Cucamonga,
  // CA  91730-1234" is 16+2+2+2+10 = 32.
  ContactRecord r;
  // Padding n to ten digits keeps every name the same width while each stays distinct, e.g. n = 7
  // gives "P0000000007", so a label's words identify exactly one contact.
  r.setMember(memberOf(FName), QString("P%1").arg(n, 10, 10, QChar(u'0')));
  r.setMember(memberOf(MiddleInit), "X");
  r.setMember(memberOf(LName), "Featherstonehaug");
  r.setMember(memberOf(FStreet), "12345 Longwood Boulevard North");
  r.setMember(memberOf(SStreet), "Apartment 1234B");
  r.setMember(memberOf(City), "Rancho Cucamonga");
  r.setMember(memberOf(State), "CA");
  r.setMember(memberOf(Zip), "91730-1234");
  return r;
}

// Splitting with SkipEmptyParts drops the empty pieces that double spaces would leave, so the list
// compares directly with the word boxes read from the PDF.
QStringList wordsOf(const ContactRecord& r) {
  QStringList words;
  for (const QString& line : listLabelLines(r.contact())) words += line.split(u' ', Qt::SkipEmptyParts);
  return words;
}

// Writes `contacts` full-width records, prints them all on sheet p, and checks the PDF: no word
// outside a label, label i holding contact i+1 and the labels after the last contact empty, and
// each page holding the given number of filled labels.
void expectEveryWordOnItsOwnLabel(const PublishedSheet& p, int contacts, const std::vector<int>& labelsPerPage) {
  SCOPED_TRACE(p.name);
  QTemporaryDir dir;
  QByteArray bytes;
  std::vector<int> records;
  for (int n = 1; n <= contacts; ++n) {
    bytes += fullWidth(n).bytes();
    records.push_back(n);
  }
  writeBytes(dir.filePath("a.DAT"), bytes);
  const auto file = ContactFile::openForReading(dir.filePath("a.DAT"));
  FakePlatform fake;
  fake.printToPdf(dir.filePath("labels.pdf"));
  {
    auto device = fake.printDevice();
    ASSERT_EQ(printListLabels(fake, *device, *file, records, *findSheet(p.name)), JobResult::Printed);
  }
  const PdfContent pdf = readPdfWords(dir.filePath("labels.pdf"));
  ASSERT_EQ(pdf.pages.size(), labelsPerPage.size());
  const int perSheet = p.count();
  const WordsOnLabels onLabels = wordsOnLabels(pdf, p);
  // Stops here on any stray word, because the per-label checks below would only report its absence
  // from a label.
  ASSERT_EQ(onLabels.outside, QStringList()) << "outside every label";
  const std::vector<QStringList>& found = onLabels.labels;
  // found runs over every label of every sheet, e.g. 31 contacts on 5160 expect contacts in labels
  // 1 to 31 and nothing in the labels that follow.
  for (size_t n = 1; n <= found.size(); ++n) {
    const QStringList expected = int(n) <= contacts ? wordsOf(fullWidth(int(n))) : QStringList();
    EXPECT_EQ(found[n - 1], expected) << "contact " << n;
  }
  for (size_t page = 0; page < labelsPerPage.size(); ++page) {
    int labels = 0;
    // Labels of page `page` start at page * perSheet; on 5160's second sheet that is index 30,
    // holding only contact 31, so the count is 1.
    for (int i = 0; i < perSheet; ++i) labels += found[page * size_t(perSheet) + size_t(i)].isEmpty() ? 0 : 1;
    EXPECT_EQ(labels, labelsPerPage[page]) << "page " << page + 1;
  }
}

}  // namespace

TEST(ListLabelsPdf, SheetAfterSheetEveryLabelHoldsItsContact) {
  // 31 contacts at 30 per sheet fill one sheet and put one label on a second; 30 at 21 per sheet
  // split 21 and 9.
  expectEveryWordOnItsOwnLabel(kPublished5160, 31, {30, 1});
  expectEveryWordOnItsOwnLabel(kPublishedL7160, 30, {21, 9});
  // The smallest labels: every line broken onto spare lines and set smaller, nothing lost.
  expectEveryWordOnItsOwnLabel(kPublishedL7651, 65, {65});
}

TEST(ListLabelsPdf, AShortenedLabelIsNamedAndStrictPrintsNothing) {
  QTemporaryDir dir;
  // The changed record is written second, so it prints as label 2.
  ContactRecord r = fullWidth(1);
  r.setMember(memberOf(FStreet), QString(30, u'W'));  // one word, wider than the label at 6 points
  writeBytes(dir.filePath("a.DAT"), fullWidth(2).bytes() + r.bytes());
  const auto file = ContactFile::openForReading(dir.filePath("a.DAT"));
  // Both runs must name the same shortened label; only the strict run refuses and leaves no PDF
  // behind.
  for (const bool strict : {false, true}) {
    FakePlatform fake;
    const QString pdf = dir.filePath(strict ? "strict.pdf" : "labels.pdf");
    fake.printToPdf(pdf);
    LabelWarnings warnings{strict, {}};
    auto device = fake.printDevice();
    const JobResult result = printListLabels(fake, *device, *file, {1, 2}, *findSheet("L7651"), "US", &warnings);
    EXPECT_EQ(result, strict ? JobResult::Refused : JobResult::Printed);
    // The warning gives the label number and the affected line, street 1 and street 2 together.
    EXPECT_EQ(shortenedLabelsText(warnings.shortened), "Label 2: " + QString(30, u'W') + " Apartment 1234B");
    // The device is released before the file check, as the file is looked for only once printing
    // has ended.
    device.reset();
    EXPECT_EQ(QFileInfo::exists(pdf), !strict);
  }
}

namespace {

// One contact's fields as typed, with the block expected for it.
struct Mailed {
  const char* first;
  const char* last;
  const char* street1;
  const char* street2;
  const char* city;
  const char* state;
  const char* zip;
  const char* country;
  const char* notes;
  QStringList lines;  // the block as the destination's post lays it out, sent from the US
};

// The lines of one label as read from the paper: words of the same height joined, top down.
QStringList linesOn(std::vector<PdfWord> words) {
  // Words whose tops lie within 1 point count as one line and are ordered left to right; otherwise
  // the higher word comes first.
  std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
    return std::abs(a.yMin - b.yMin) > 1 ? a.yMin < b.yMin : a.xMin < b.xMin;
  });
  QStringList lines;
  // Starting far above any word means the first word always opens a new line.
  double y = -100;
  for (const PdfWord& w : words) {
    // A word more than 1 point from the previous word's top starts a new line; otherwise it joins
    // the current one after a single space.
    if (std::abs(w.yMin - y) > 1) lines << QString();
    else lines.last() += ' ';
    lines.last() += w.text;
    y = w.yMin;
  }
  return lines;
}

}  // namespace

TEST(ListLabelsPdf, EveryAddressAbroadIsItsCountrysBlockInsideItsLabel) {
  // A US address without a country stays in mixed case; the others follow their country's layout,
  // and a "Region:" note supplies the region that Australia and Japan print.
  const Mailed mailed[] = {
      {"John", "Smith", "12 Oak St", "", "Springfield", "IL", "62704", "", "",
       {"John Smith", "12 Oak St", "Springfield, IL 62704"}},
      {"Josée", "Tremblay", "1234 Rue Ste-Catherine O", "", "Montréal", "QC", "H3G 1P1", "Canada", "",
       {"JOSÉE TREMBLAY", "1234 RUE STE-CATHERINE O", "MONTRÉAL QC H3G 1P1", "CANADA"}},
      {"Oliver", "Bennett", "Flat 3", "27 Kensington", "London", "", "W11 2EU", "UK", "",
       {"Oliver Bennett", "Flat 3", "27 Kensington", "LONDON", "W11 2EU", "UNITED KINGDOM"}},
      {"Klaus", "Müller", "Hauptstraße 5", "", "Berlin", "", "10115", "Deutschland", "",
       {"Klaus Müller", "Hauptstraße 5", "10115 BERLIN", "GERMANY"}},
      {"Élodie", "Laurent", "8 rue du Faubourg", "", "Paris", "", "75008", "FR", "",
       {"Élodie Laurent", "8 rue du Faubourg", "75008 PARIS", "FRANCE"}},
      {"Jack", "Wilson", "5 George St", "", "Sydney", "", "2000", "Australia", "Region: New South Wales",
       {"Jack Wilson", "5 George St", "SYDNEY NEW SOUTH WALES 2000", "AUSTRALIA"}},
      {"Taro", "Yamada", "1-2-3 Jingumae", "", "Shibuya-ku", "", "150-0001", "Japan", "Region: Tokyo",
       {"Taro Yamada", "1-2-3 Jingumae", "Shibuya-ku, TOKYO", "150-0001", "JAPAN"}},
      {"Lucy", "Pevensie", "1 Castle Road", "", "Cair Paravel", "", "12345", "Narnia", "",
       {"Lucy Pevensie", "1 Castle Road", "CAIR PARAVEL 12345", "NARNIA"}},
  };
  QTemporaryDir dir;
  QByteArray bytes;
  std::vector<int> records;
  for (const Mailed& m : mailed) {
    ContactFields f;
    f[FName] = QString::fromUtf8(m.first);
    f[LName] = QString::fromUtf8(m.last);
    f[FStreet] = QString::fromUtf8(m.street1);
    f[SStreet] = QString::fromUtf8(m.street2);
    f[City] = QString::fromUtf8(m.city);
    f[State] = m.state;
    f[Zip] = m.zip;
    f[Country] = m.country;
    f[Notes] = m.notes;
    bytes += ContactRecord::fromFields(f, false).bytes();
    // Record numbers follow file order, 1 to 8.
    records.push_back(int(records.size()) + 1);
  }
  writeBytes(dir.filePath("a.DAT"), bytes);
  const auto file = ContactFile::openForReading(dir.filePath("a.DAT"));
  FakePlatform fake;
  fake.printToPdf(dir.filePath("labels.pdf"));
  {
    auto device = fake.printDevice();
    ASSERT_EQ(printListLabels(fake, *device, *file, records, *findSheet("L7160"), "US"), JobResult::Printed);
  }
  const PdfContent pdf = readPdfWords(dir.filePath("labels.pdf"));
  // All eight contacts fit on one L7160 sheet of 21 labels.
  ASSERT_EQ(pdf.pages.size(), 1u);
  std::vector<std::vector<PdfWord>> onLabel(std::size(mailed));
  for (const PdfWord& w : pdf.words) {
    const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
    int placed = -1;
    for (int i = 0; i < kPublishedL7160.count(); ++i)
      if (withinMargins(kPublishedL7160.label(i)).contains(box)) placed = i;
    ASSERT_GE(placed, 0) << "\"" << w.text.toStdString() << "\" lies outside every label";
    // Indexes from 8 upward belong to labels that were given no contact.
    ASSERT_LT(placed, int(std::size(mailed))) << "\"" << w.text.toStdString() << "\" on an empty label";
    onLabel[size_t(placed)].push_back(w);
  }
  for (size_t i = 0; i < std::size(mailed); ++i) {
    QStringList expected;
    // Expected lines are simplified because linesOn joins words with single spaces, so runs of
    // spaces can never be read back.
    for (const QString& line : mailed[i].lines) expected << line.simplified();
    EXPECT_EQ(linesOn(onLabel[i]), expected) << mailed[i].last;
  }
}
