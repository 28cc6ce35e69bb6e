// SPDX-License-Identifier: GPL-3.0-or-later
// The contacts report on paper: on Letter and on A4, every word it prints (title, file line,
// heading, rows with the longest names and e-mail addresses, the date and "page N of M") lies at
// least a quarter inch inside the paper, as poppler's word boxes of the PDF show.
#include "list/ContactsReport.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fullRow(int n) {
  return QString("Bartholomew X. Featherstonehaug%1\tRancho Cucamonga\tCA\t91730-1234\t(555) 555-1234 \t(555) 555-9876 \t")
             .arg(n) +
         QString("bartholomew.featherstonehaugh%1@example-mailbox.com").arg(n, 4, 10, QChar(u'0')).left(50);
}

}  // namespace

TEST(ContactsReportPdf, EverythingPrintedStaysAQuarterInchInsideLetterAndA4) {
  std::vector<ListEntry> rows;
  for (int n = 0; n < 120; ++n) rows.push_back({fullRow(n), n + 1});
  for (int paperSize : {paper::Letter, paper::A4}) {
    SCOPED_TRACE(paperSize == paper::A4 ? "A4" : "Letter");
    QTemporaryDir dir;
    FakePlatform fake;
    fake.printToPdf(dir.filePath("report.pdf"));
    ReportRequest request;
    request.fileTitle = QString("A file title long enough to run past either edge of the paper ").repeated(3);
    request.date = "12/07/2026";
    request.paperSize = paperSize;
    {
      auto device = fake.printDevice();
      ASSERT_EQ(printContactsReport(fake, *device, rows, request), JobResult::Printed);
    }
    const PdfContent pdf = readPdfWords(dir.filePath("report.pdf"));
    const int pages = reportPageCount(qsizetype(rows.size()), paperSize);
    ASSERT_EQ(int(pdf.pages.size()), pages);
    ASSERT_GE(pages, 2);
    // Landscape, the paper's own size.
    const QSizeF paper = paperSize == paper::A4 ? QSizeF(841.9, 595.3) : QSizeF(792, 612);
    EXPECT_NEAR(pdf.pages[0].width, paper.width(), 1);
    EXPECT_NEAR(pdf.pages[0].height, paper.height(), 1);
    double right = 0;
    int feet = 0;
    for (const PdfWord& w : pdf.words) {
      const PdfPage& page = pdf.pages.at(size_t(w.page));
      const std::string what = w.text.toStdString() + " on page " + std::to_string(w.page + 1);
      EXPECT_GE(w.xMin, kReportEdgePt - 0.5) << what;
      EXPECT_GE(w.yMin, kReportEdgePt - 0.5) << what;
      EXPECT_LE(w.xMax, page.width - kReportEdgePt + 0.5) << what;
      EXPECT_LE(w.yMax, page.height - kReportEdgePt + 0.5) << what;
      right = std::max(right, w.xMax);
      if (w.text == "page") ++feet;
    }
    EXPECT_EQ(feet, pages);  // every foot is there, inside the paper
    EXPECT_GT(right, 700);   // the e-mail column and the page numbers still reach far right
  }
}
