// SPDX-License-Identifier: GPL-3.0-or-later
// The Print command on label stock: its checks in order, the copies, and where every line
// of every label lands on the recorded page.
#include "labelmaker/EnvelopeActions.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/TypedLabelJob.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace {

class LabelJob : public ::testing::Test {
 protected:
  void SetUp() override { labelmaker::Form_Load(s); }
  void chooseLabels(const QString& positions) {
    fake.answerInput(positions);
    labelmaker::selectLabelStock(s, fake);
    ASSERT_TRUE(s.optLMLabel);
  }
  bool print() {
    auto device = fake.printDevice();
    return labelmaker::cmdLMStart_Click(s, fake, *device) == JobResult::Printed;
  }
  const RecordedDocument& doc(int i) { return fake.surface.documents().at(i); }
  QString dump() { return fake.surface.dump(); }

  MainFormState s;
  FakePlatform fake;
};

}  // namespace

TEST_F(LabelJob, RangeFourToFiveAdvancesOnTheSamePage) {
  s.lines = {"John Smith", "12 Oak St", "Springfield, IL  62701", "", ""};
  chooseLabels("4-5");
  ASSERT_TRUE(print());
  ASSERT_EQ(fake.surface.documents().size(), 1u) << dump().toStdString();
  const RecordedDocument& d = doc(0);
  EXPECT_TRUE(d.finished);
  EXPECT_EQ(d.orientation, 1);
  ASSERT_EQ(d.pages.size(), 1u) << dump().toStdString();
  const auto& lines = d.pages[0].lines;
  // Label 4: one blank line, 10 blank lines, five lines at column 2.
  // Label 5: back to the top, one blank, 10 blank, five lines at column 35.
  // Position 6 (past the range): the top again, one blank line and 10 blank lines.
  ASSERT_EQ(lines.size(), 16u + 16u + 11u) << dump().toStdString();
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(lines[i].runs.empty());
  EXPECT_EQ(lines[11].lineOnPage, 12);
  EXPECT_EQ(fake.surface.textAt(0, 0, 12, 2), "John Smith");
  EXPECT_EQ(fake.surface.textAt(0, 0, 13, 2), "12 Oak St");
  EXPECT_EQ(fake.surface.textAt(0, 0, 14, 2), "Springfield, IL  62701");
  EXPECT_TRUE(lines[14].runs.empty() && lines[15].runs.empty());
  EXPECT_EQ(lines[16].lineOnPage, 1);
  EXPECT_EQ(lines[16].yPt, lines[0].yPt);  // the next label starts from the top of the page
  EXPECT_EQ(fake.surface.textAt(0, 0, 12, 35), "John Smith");
  EXPECT_EQ(lines[27].runs.at(0).column, 35);
  for (size_t i = 32; i < lines.size(); ++i) EXPECT_TRUE(lines[i].runs.empty());
  for (const auto& l : lines) {
    EXPECT_EQ(l.fontName, "Courier New");
    EXPECT_EQ(l.fontSize, 10);
    EXPECT_FALSE(l.bold);
  }
  // The margin boxes are left at the position after the last label.
  EXPECT_EQ(s.txtLMLeftPad, "68");
  EXPECT_EQ(s.txtLMToppad, "10");
  EXPECT_EQ(s.LabelPos, 6);
}

TEST_F(LabelJob, OnlyLineThreeFilledPrintsSixLabelsWithTextOnTheirThirdLine) {
  s.lines = {"", "", "Only three", "", ""};
  chooseLabels("4-9");
  ASSERT_TRUE(print());
  const int firstLines[] = {12, 12, 12, 18, 18, 18};  // rows 2 and 3 (top margins 10 and 16)
  const int columns[] = {2, 35, 68, 2, 35, 68};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(fake.surface.textAt(0, 0, firstLines[i], columns[i]), "");
    EXPECT_EQ(fake.surface.textAt(0, 0, firstLines[i] + 2, columns[i]), "Only three") << i;
  }
  int printedRuns = 0;
  for (const auto& l : doc(0).pages[0].lines) printedRuns += int(l.runs.size());
  EXPECT_EQ(printedRuns, 6);
}

TEST_F(LabelJob, CenteringRoundsHalfToEven) {
  s.lines = {"abcd", "abcde", "abcdefg", QString(30, 'x'), QString(40, 'y')};
  labelmaker::selectCentered(s);
  chooseLabels("1");
  ASSERT_TRUE(print());
  // Row 1: one blank line and 3 blank lines, then the label from line 5.
  EXPECT_EQ(fake.surface.textAt(0, 0, 5, 2 + 13), "abcd");
  EXPECT_EQ(fake.surface.textAt(0, 0, 6, 2 + 12), "abcde");   // 12.5 -> 12
  EXPECT_EQ(fake.surface.textAt(0, 0, 7, 2 + 12), "abcdefg");  // 11.5 -> 12
  EXPECT_EQ(fake.surface.textAt(0, 0, 8, 2), QString(30, 'x'));
  EXPECT_EQ(fake.surface.textAt(0, 0, 9, 2), QString(40, 'y'));
  EXPECT_EQ(labelmaker::centringSpaces(4, 15), 13);
}

TEST_F(LabelJob, EachCopyIsADocumentWithTheSameLabels) {
  s.lines = {"A", "B", "", "", ""};
  chooseLabels("28-30");
  fake.answerPrint(2);
  ASSERT_TRUE(print());
  ASSERT_EQ(fake.surface.finishedDocuments(), 2);
  for (int d = 0; d < 2; ++d) {
    ASSERT_EQ(doc(d).pages.size(), 1u) << dump().toStdString();
    for (int column : {2, 35, 68}) EXPECT_EQ(fake.surface.textAt(d, 0, 65, column), "A") << d << " " << column;
  }
  EXPECT_EQ(fake.surface.pageText(0, 0), fake.surface.pageText(1, 0));
}

TEST_F(LabelJob, LandscapePrintsTwelvePoint) {
  s.lines = {"A", "", "", "", ""};
  chooseLabels("1");
  labelmaker::selectLandscape(s);
  ASSERT_TRUE(print());
  EXPECT_EQ(doc(0).orientation, 2);
  EXPECT_EQ(doc(0).pages[0].lines.at(4).fontSize, 12);
}

TEST_F(LabelJob, CancellingTheDialogPrintsAndShowsNothing) {
  s.lines = {"A", "", "", "", ""};
  chooseLabels("1");
  fake.cancelPrint();
  EXPECT_FALSE(print());
  EXPECT_TRUE(fake.surface.documents().empty());
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(LabelJob, ChecksComeInOrderAndPrintNothing) {
  // Nothing typed.
  EXPECT_FALSE(print());
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "No information entered");
  EXPECT_EQ(fake.messages[0].title, "Missing Data");
  EXPECT_EQ(fake.messages[0].flags, mb::Exclamation);

  // No medium: reported before the alignment is looked at.
  s.lines[4] = "x";
  s.optLMLeftjust = s.optLMCenter = false;
  EXPECT_FALSE(print());
  EXPECT_EQ(fake.messages.back().text, "Select Label stock or Envelope");
  EXPECT_EQ(fake.messages.back().title, "Media Selection");

  s.optLMEnvelope = true;
  EXPECT_FALSE(print());
  EXPECT_EQ(fake.messages.back().text, "Select Envelope size");
  EXPECT_EQ(fake.messages.back().title, "Envelope Size");

  s.EnvSize = 1;
  EXPECT_FALSE(print());
  EXPECT_EQ(fake.messages.back().text, "Select Left-Justified or Centered");
  EXPECT_EQ(fake.messages.back().title, "Text Alignment");

  EXPECT_EQ(fake.beeps, 4);
  EXPECT_TRUE(fake.printDialogs.empty());
  EXPECT_TRUE(fake.surface.documents().empty());
}

TEST_F(LabelJob, TypedMarginsAreReplacedByThePositionAtPrint) {
  s.lines = {"A", "", "", "", ""};
  chooseLabels("5");
  s.txtLMLeftPad = "50";
  s.txtLMToppad = "0";
  ASSERT_TRUE(print());
  EXPECT_EQ(fake.surface.textAt(0, 0, 12, 35), "A");
}

TEST_F(LabelJob, MarginOutsideTheIntegerRangeIsAPrinterProblem) {
  // A margin box is only re-read from the table when a position is shown; without one the
  // typed value is used, and one that does not fit fails the job with the printer message.
  s.lines = {"A", "", "", "", ""};
  s.optLMLabel = true;
  s.LabelCount = 1;
  s.txtLMToppad = "99999";
  EXPECT_FALSE(print());
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "A printer problem exists.  Check printer.");
  EXPECT_EQ(fake.messages[0].title, "Printer error");
  EXPECT_EQ(fake.messages[0].flags, mb::Exclamation);
  ASSERT_EQ(fake.surface.documents().size(), 1u);
  EXPECT_TRUE(doc(0).killed);
}

TEST_F(LabelJob, AFullSheetStaysOnOnePage) {
  s.lines = {"A", "B", "C", "D", "E"};
  chooseLabels("1-30");
  ASSERT_TRUE(print());
  ASSERT_EQ(doc(0).pages.size(), 1u);
  EXPECT_EQ(fake.surface.textAt(0, 0, 65 + 4, 68), "E");
}

TEST_F(LabelJob, ThePdfNameOfferedSaysWhatIsPrinted) {
  s.lines = {"John Smith", "", "", "", ""};
  chooseLabels("1");
  ASSERT_TRUE(print());
  labelmaker::selectEnvelope(s);
  labelmaker::cboLMEnvelope_Click(s, 0);
  ASSERT_TRUE(print());
  ASSERT_EQ(fake.printDialogs.size(), 2u);
  EXPECT_EQ(fake.printDialogs[0].documentName, "labels");
  EXPECT_EQ(fake.printDialogs[1].documentName, "envelope");
}
