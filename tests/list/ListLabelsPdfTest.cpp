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
  std::vector<QStringList> found(labelsPerPage.size() * size_t(perSheet));
  for (const PdfWord& w : pdf.words) {
    const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
    int placed = -1;
    for (int i = 0; i < perSheet; ++i)
      if (withinMargins(p.label(i)).contains(box)) placed = i;
    ASSERT_GE(placed, 0) << "page " << w.page + 1 << ": \"" << w.text.toStdString() << "\" at " << w.xMin << ","
                         << w.yMin << "-" << w.xMax << "," << w.yMax << " lies outside every label";
    found[size_t(w.page * perSheet + placed)] << w.text;
  }
  for (size_t n = 1; n <= found.size(); ++n) {
    const QStringList expected = int(n) <= contacts ? wordsOf(fullWidth(int(n))) : QStringList();
    EXPECT_EQ(found[n - 1], expected) << "contact " << n;
  }
  for (size_t page = 0; page < labelsPerPage.size(); ++page) {
    int labels = 0;
    for (int i = 0; i < perSheet; ++i) labels += found[page * size_t(perSheet) + size_t(i)].isEmpty() ? 0 : 1;
    EXPECT_EQ(labels, labelsPerPage[page]) << "page " << page + 1;
  }
}

}  // namespace

TEST(ListLabelsPdf, SheetAfterSheetEveryLabelHoldsItsContact) {
  expectEveryWordOnItsOwnLabel(kPublished5160, 31, {30, 1});
  expectEveryWordOnItsOwnLabel(kPublishedL7160, 30, {21, 9});
}
