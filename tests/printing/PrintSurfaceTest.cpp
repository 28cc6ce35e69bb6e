// SPDX-License-Identifier: GPL-3.0-or-later
// What the print surface does with Tab/Spc/text items, pages and documents, as the print
// jobs rely on it.
#include "core/AppError.h"
#include "printing/PdfPrintDevice.h"
#include "printing/PrintFailure.h"
#include "printing/RecordingSurface.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// tab(5) puts "abc" at column 5, so four spaces come before it, and spc(2) leaves two spaces
// before "d". On the second line, tab(0) leaves "first" at the line's start and spc(-3) adds no
// space, which gives "firstx".
TEST(PrintSurface, TabSpcAndTextPlaceRunsInColumns) {
  RecordingSurface s;
  s.printLine({PrintItem::tab(5), PrintItem::str("abc"), PrintItem::spc(2), PrintItem::str("d")});
  s.printLine({PrintItem::tab(0), PrintItem::str("first"), PrintItem::spc(-3), PrintItem::str("x")});
  s.endDoc();
  EXPECT_EQ(s.pageText(0, 0), QStringList({"    abc  d", "firstx"}));
}

// The ten digits start at column 3 and end at column 12. tab(6) is behind that column, so "next"
// goes to column 6 of the following line. textAt here takes that line as 2 and the column as 6.
TEST(PrintSurface, TabBehindTheCurrentColumnContinuesOnTheNextLine) {
  RecordingSurface s;
  s.printLine({PrintItem::tab(3), PrintItem::str("0123456789"), PrintItem::tab(6), PrintItem::str("next")});
  s.endDoc();
  EXPECT_EQ(s.pageText(0, 0), QStringList({"  0123456789", "     next"}));
  EXPECT_EQ(s.textAt(0, 0, 2, 6), "next");
}

TEST(PrintSurface, ATextOfItsOwnSizeTakesTheColumnsItsWidthNeeds) {
  RecordingSurface s;
  s.setFontSize(10);
  s.printLine({PrintItem::tab(2), PrintItem::str("abcdefghij", 6), PrintItem::str("k"), PrintItem::str("l", 10)});
  s.endDoc();
  const PrintedLine& line = s.documents()[0].pages[0].lines[0];
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_EQ(line.runs[0].fontSize, 6);  // ten characters at 6 points: six columns of 10 points
  // The 6-point run starts at column 2 and needs 10 × 6 / 10 = 6 columns of the 10-point line, so
  // "k" starts at 2 + 6 = 8.
  EXPECT_EQ(line.runs[1].column, 8);
  EXPECT_EQ(line.runs[1].fontSize, 0);
  EXPECT_EQ(line.runs[2].fontSize, 0);  // the line's own size is no size of its own
  EXPECT_EQ(line.fontSize, 10);
}

TEST(PrintSurface, LinesStepByTheFontsLineHeight) {
  RecordingSurface s;
  s.setFontSize(10);
  s.blankLine();
  s.printLine({PrintItem::str("a")});
  s.setFontSize(20);
  s.printLine({PrintItem::str("b")});
  s.printLine({PrintItem::str("c")});
  s.endDoc();
  const auto& lines = s.documents()[0].pages[0].lines;
  const double small = lines[1].yPt - lines[0].yPt;
  const double large = lines[3].yPt - lines[2].yPt;
  EXPECT_NEAR(large, 2 * small, 1e-9);
  EXPECT_EQ(lines[2].fontSize, 20);
}

// A hundred lines at the default size overflow one page. The last line of the first page must
// still fit within the 792-point page, and line numbering restarts at 1 on the second page.
TEST(PrintSurface, PassingTheBottomContinuesOnANewPage) {
  RecordingSurface s;
  for (int i = 0; i < 100; ++i) s.printLine({PrintItem::str(QString::number(i))});
  s.endDoc();
  ASSERT_EQ(s.documents().size(), 1u);
  const auto& pages = s.documents()[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines.size() + pages[1].lines.size(), 100u);
  EXPECT_LE(pages[0].lines.back().yPt + 10.8, 792.0);
  EXPECT_EQ(pages[1].lines.front().lineOnPage, 1);
}

// A newPage with nothing printed after it is dropped when the document ends, so two pages are kept
// and not three.
TEST(PrintSurface, NewPageThenEndDocumentAddsNoSheet) {
  RecordingSurface s;
  s.printLine({PrintItem::str("one")});
  s.newPage();
  s.printLine({PrintItem::str("two")});
  s.newPage();
  s.endDoc();
  ASSERT_EQ(s.documents().size(), 1u);
  EXPECT_EQ(s.documents()[0].pages.size(), 2u);
  // Ending a document that printed nothing sends nothing.
  s.endDoc();
  EXPECT_EQ(s.documents().size(), 1u);
}

TEST(PrintSurface, CurrentYZeroReturnsToTheTopOfTheSamePage) {
  RecordingSurface s;
  s.printLine({PrintItem::str("a")});
  s.printLine({PrintItem::str("b")});
  s.setCurrentX(0);
  s.setCurrentY(0);
  s.printLine({PrintItem::tab(10), PrintItem::str("c")});
  s.endDoc();
  const auto& lines = s.documents()[0].pages[0].lines;
  ASSERT_EQ(s.documents()[0].pages.size(), 1u);
  EXPECT_EQ(lines[2].yPt, lines[0].yPt);
  EXPECT_EQ(s.textAt(0, 0, 1, 10), "c");
}

// The device lives in its own block, so it is destroyed before readPdfWords opens the file. Each
// endDoc adds its pages to the same file: a 612-point-wide portrait page, then a 792-point-wide
// landscape page.
TEST(PrintSurface, PdfKeepsEveryDocumentAsPagesOfOneFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("docs.pdf");
  {
    PdfPrintDevice device(path);
    PrintSurface& s = device.surface();
    s.setOrientation(paper::Portrait);
    s.printLine({PrintItem::str("Portrait")});
    s.endDoc();
    s.setOrientation(paper::Landscape);
    s.printLine({PrintItem::str("Landscape")});
    s.endDoc();
    s.endJob();
  }
  const PdfContent pdf = readPdfWords(path);
  ASSERT_EQ(pdf.pages.size(), 2u);
  EXPECT_NEAR(pdf.pages[0].width, 612, 0.5);
  EXPECT_NEAR(pdf.pages[1].width, 792, 0.5);
  ASSERT_EQ(pdf.words.size(), 2u);
  EXPECT_EQ(pdf.words[1].page, 1);
  EXPECT_EQ(pdf.words[1].text, "Landscape");
}

// A Cancelled error makes the job Refused and shows nothing. The second job prints a line first,
// so an open document exists when the printer error hits. That document must then be marked killed
// and not finished, and one exclamation message is shown.
TEST(PrintFailure, CancelIsSilentOtherFailuresKillTheDocumentAndSaySo) {
  FakePlatform fake;
  RecordingSurface s;
  EXPECT_EQ(runPrintJob(fake, s, []() -> JobResult { throw AppError{Err::Cancelled, "Cancel"}; }), JobResult::Refused);
  EXPECT_TRUE(fake.messages.empty());

  EXPECT_EQ(runPrintJob(fake, s,
                        [&]() -> JobResult {
                          s.printLine({PrintItem::str("half")});
                          throw AppError{Err::PrinterError};
                        }),
            JobResult::Failed);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "A printer problem exists.  Check printer.");
  EXPECT_EQ(fake.messages[0].title, "Printer error");
  EXPECT_EQ(fake.messages[0].flags, mb::Exclamation);
  ASSERT_EQ(s.documents().size(), 1u);
  EXPECT_TRUE(s.documents()[0].killed);
  EXPECT_FALSE(s.documents()[0].finished);
}
