// Labels for the listed contacts on paper: with every line at its field's full width, each
// word of each label lies inside that label's rectangle of the 30-up sheet, sheet after
// sheet, measured on the PDF (poppler's word boxes), not on the program's arithmetic.
#include "contacts/ContactFile.h"
#include "list/ListLabelsJob.h"
#include "printing/SheetOutlines.h"
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Name, street and city lines as long as the fields allow (30, 46 and 32 characters).
ContactRecord fullWidth(int n) {
  ContactRecord r;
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

QStringList wordsOf(const ContactRecord& r) {
  QStringList words;
  for (const QString& line : listLabelLines(r)) words += line.split(u' ', Qt::SkipEmptyParts);
  return words;
}

void expectEveryWordOnItsOwnLabel(int contacts) {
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
    ASSERT_EQ(printListLabels(fake, *device, *file, records), JobResult::Printed);
  }
  const PdfContent pdf = readPdfWords(dir.filePath("labels.pdf"));
  const int sheets = (contacts + 29) / 30;
  ASSERT_EQ(int(pdf.pages.size()), sheets);

  const std::vector<QRectF> labels = labelRectangles(Sheet::Avery5160);
  std::vector<QStringList> found(size_t(sheets) * 30);
  std::vector<double> rowTenOffsets(size_t(sheets), -1);
  for (const PdfWord& w : pdf.words) {
    const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
    int placed = -1;
    for (size_t i = 0; i < labels.size(); ++i)
      if (labels[i].contains(box)) placed = int(i);
    ASSERT_GE(placed, 0) << "page " << w.page + 1 << ": \"" << w.text.toStdString() << "\" at " << w.xMin << ","
                         << w.yMin << "-" << w.xMax << "," << w.yMax << " lies outside every label";
    found[size_t(w.page) * 30 + size_t(placed)] << w.text;
    if (placed == 27 && rowTenOffsets[w.page] < 0) rowTenOffsets[w.page] = w.yMin - labels[27].top();
  }
  for (int n = 1; n <= sheets * 30; ++n) {
    const QStringList expected = n <= contacts ? wordsOf(fullWidth(n)) : QStringList();
    EXPECT_EQ(found[size_t(n - 1)], expected) << "contact " << n << " (sheet " << (n - 1) / 30 + 1 << ", label "
                                              << (n - 1) % 30 + 1 << ")";
  }
  // The tenth row sits as far down its labels on every sheet as on the first: no drift.
  for (int s = 0; s < sheets; ++s) {
    if (contacts < s * 30 + 28) continue;
    EXPECT_NEAR(rowTenOffsets[size_t(s)], rowTenOffsets[0], 2.5) << "sheet " << s + 1;
  }
}

}  // namespace

TEST(ListLabelsPdf, ThirtyOneContactsFillASheetAndStartTheNext) { expectEveryWordOnItsOwnLabel(31); }

TEST(ListLabelsPdf, HundredContactsOnFourSheets) { expectEveryWordOnItsOwnLabel(100); }
