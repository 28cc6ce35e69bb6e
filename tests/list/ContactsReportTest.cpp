// SPDX-License-Identifier: GPL-3.0-or-later
// The contacts report on the recording surface: what lands on which line and column.
#include "list/ContactsReport.h"
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a tab-separated row with each field padded to its width: city 16, zip 10, a home phone of
// 22 spaces, cell 15 and e-mail 50. The padding lets the tests check that blank or trailing space
// prints nothing.
QString row(const QString& name, const QString& city, const QString& cell) {
  return name + "\t" + city.leftJustified(16) + "\tIL\t" + QString("62704").leftJustified(10) + "\t" +
         QString(22, u' ') + "\t" + cell.leftJustified(15) + "\t" + QString("x@example.com").leftJustified(50);
}

// Includes an empty pasted entry and pasted text containing a single TAB, alongside two full rows.
const std::vector<ListEntry> kRows = {
    {row("Ann Lee", "Boston", "555-987-6543"), 3},
    {row("Bartholomew X. Featherstonehaug", "Springfield", ""), 1},
    {"", 0},                                                         // pasted empty entry
    {"Pasted\ttext", 0},
};

struct Report {
  FakePlatform fake;
  JobResult result;
  // The file title and date are fixed. The dialog answer (copies, and whether a selection is
  // printed) is queued before printing.
  explicit Report(ReportRequest request = {}, int copies = 1, bool selection = false,
                  const std::vector<ListEntry>& rows = kRows) {
    request.fileTitle = "Friends";
    request.date = "12/07/2026";
    fake.answerPrint(copies, selection);
    auto device = fake.printDevice();
    result = printContactsReport(fake, *device, rows, request);
  }
  QString at(int line, int column, int doc = 0) const { return fake.surface.textAt(doc, 0, line, column); }
  // Finds a line by its number on page one. If no such line exists, it throws, which fails the
  // test.
  const PrintedLine& line(int n, int doc = 0) const {
    for (const auto& l : fake.surface.documents().at(doc).pages.at(0).lines)
      if (l.lineOnPage == n) return l;
    throw std::out_of_range("no such line");
  }
};

}  // namespace

TEST(ContactsReport, TitleFileLineHeadingAndOneLinePerRowInSevenColumns) {
  Report r({}, 2);
  ASSERT_EQ(r.result, JobResult::Printed);
  const auto& docs = r.fake.surface.documents();
  // Two copies give two finished documents with identical page text.
  ASSERT_EQ(r.fake.surface.finishedDocuments(), 2) << r.fake.surface.dump().toStdString();
  EXPECT_EQ(docs[0].orientation, paper::Landscape);
  EXPECT_EQ(r.fake.surface.pageText(0, 0), r.fake.surface.pageText(1, 0));  // each copy the same

  const PrintDialogRequest& dialog = r.fake.printDialogs.at(0);
  // With nothing selected, the dialog flags are 4 and the page range is 1 to 1.
  EXPECT_EQ(dialog.flags, 4);  // nothing selected: no Selection choice
  EXPECT_EQ(dialog.maxPage, 1);
  EXPECT_EQ(dialog.toPage, 1);

  // Each page starts a quarter inch below the paper's top edge: the first line there is line 2.
  EXPECT_EQ(r.fake.surface.documents()[0].pages[0].lines.front().lineOnPage, 2);
  EXPECT_TRUE(r.line(2).runs.empty());
  EXPECT_EQ(r.at(3, 24), "Zentrova");  // centred
  EXPECT_EQ(r.line(3).fontSize, 24);
  EXPECT_EQ(r.at(5, 58), "File: Friends");
  EXPECT_EQ(r.line(5).fontName, "Courier New");
  const int columns[] = {2, 30, 47, 50, 61, 77, 93};
  const QString headings[] = {"Name", "City", "ST", "Zip", "Home", "Cell", "Email Address"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(r.at(7, columns[k]), headings[k]);

  EXPECT_EQ(r.at(8, 2), "Ann Lee");
  EXPECT_EQ(r.at(8, 30), "Boston");
  EXPECT_EQ(r.at(8, 47), "IL");
  EXPECT_EQ(r.at(8, 50), "62704");
  // Seven columns, minus the blank home phone, leave six runs.
  EXPECT_EQ(r.line(8).runs.size(), 6u);  // the blank home phone prints nothing
  EXPECT_EQ(r.at(8, 77), "555-987-6543");
  EXPECT_EQ(r.at(8, 93), "x@example.com");
  // The empty pasted entry is an empty line; text pasted with a TAB keeps its columns.
  EXPECT_TRUE(r.line(10).runs.empty());
  EXPECT_EQ(r.at(11, 2), "Pasted");
  EXPECT_EQ(r.at(11, 30), "text");
  // "page 1 of 1" is 11 characters, so padding the date to the last column minus 11 ends the foot
  // exactly at the last column.
  EXPECT_EQ(r.fake.surface.pageText(0, 0).last(), QString(" 12/07/2026").leftJustified(kReportLastColumn - 11) + "page 1 of 1");
}

TEST(ContactsReport, SelectionPrintsTheSelectedRowsOrTheHeadingTextOnce) {
  ReportRequest rows;
  rows.selectedRows = {0, 3};
  // Rows 0 and 3 are selected and 3 copies are asked for. A selection prints the heading, a blank
  // line and the two rows once, in one document: 4 lines.
  Report r(rows, 3, true);
  ASSERT_EQ(r.result, JobResult::Printed);
  EXPECT_EQ(r.fake.printDialogs.at(0).flags, 0x80000);
  ASSERT_EQ(r.fake.surface.documents().size(), 1u);  // whatever the copies
  EXPECT_EQ(r.at(2, 2), "Name");
  EXPECT_EQ(r.at(2, 93), "Email Address");
  EXPECT_TRUE(r.line(3).runs.empty());
  EXPECT_EQ(r.at(4, 93), "x@example.com");  // every column, the e-mail too
  EXPECT_EQ(r.at(5, 30), "text");
  EXPECT_EQ(r.fake.surface.documents()[0].pages[0].lines.size(), 4u);

  ReportRequest heading;
  // When the heading has focus, only its selected text prints, in the report's first column.
  heading.headingSelectedText = "City";
  heading.headingFocused = true;
  Report h(heading, 1, true);
  EXPECT_EQ(h.fake.printDialogs.at(0).flags, 0x80000);
  EXPECT_EQ(h.line(2).fontName, "Courier New");
  EXPECT_EQ(h.fake.surface.pageText(0, 0), (QStringList{"", " City"}));  // in the report's first column
}

TEST(ContactsReport, CancelInTheProgressDialogLeavesThePdfFileAsItWas) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  writeBytes(pdf, "an older report");
  std::vector<ListEntry> many(200, ListEntry{"Ann Lee", 1});
  FakePlatform fake;
  // Cancelling at progress step 2 refuses without a message. The older PDF's bytes and the
  // directory's file list stay exactly as they were.
  fake.cancelAtStep = 2;
  fake.printToPdf(pdf);
  {
    auto device = fake.printDevice();
    EXPECT_EQ(printContactsReport(fake, *device, many, {}), JobResult::Refused);
  }
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(fake.progresses.at(0).lastStep, 2);
  EXPECT_EQ(fileBytes(pdf), "an older report");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"report.pdf"}));
}
