// SPDX-License-Identifier: GPL-3.0-or-later
// Return-address labels: a sheet of 80 labels from the first three typed lines, the checks
// and the window states of the command.
#include "core/AppError.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/ReturnAddressActions.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"
#include "support/PublishedSheets.h"

#include <QTemporaryDir>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace {

// The title of the message that opens every click of the return-address command.
const QString kIntroTitle = "Load printer with Avery 5167, 8167, or 18167 label stock";

// By default the first three lines are filled and lines four and five are empty.
struct ReturnLabels {
  FakePlatform fake;
  MainFormState s;

  explicit ReturnLabels(std::array<QString, 5> lines = {"Ann Lee", "9 Elm Road", "Salem, OR 97301", "", ""}) {
    labelmaker::Form_Load(s);
    s.lines = lines;
  }
  // Gives the number of sheets printed, which is 0 when the command stops before printing.
  int click() {
    return labelmaker::cmdRetAddress_Click(s, fake).sheets;
  }
  // In the waiting state, the return-address button is visible, the start button is hidden and
  // both medium options are disabled. The ordinary state is the exact opposite on all four.
  bool waiting() const {
    return s.cmdRetAddressVisible && !s.cmdLMStartVisible && !s.optLMLabelEnabled && !s.optLMEnvelopeEnabled;
  }
  bool ordinary() const {
    return !s.cmdRetAddressVisible && s.cmdLMStartVisible && s.optLMLabelEnabled && s.optLMEnvelopeEnabled;
  }
};

}  // namespace

TEST(ReturnAddressSheet, LinesPrintAsTypedOrTheBlockSmallerWhenTooLongForTheLabel) {
  // "Salem" fits the label and 30 W's do not, using the same under-24-characters rule as the fits
  // flag below. The queued answers are OK to the opening message and No to printing another sheet.
  for (const QString& third : {QString("Salem"), QString(30, u'W')}) {
    ReturnLabels job({"", "  Only this  ", third, "", ""});
    job.fake.answerMessage(MsgResult::OK);
    job.fake.answerMessage(MsgResult::No);
    ASSERT_EQ(job.click(), 1);
    const auto& lines = job.fake.surface.documents().at(0).pages.at(0).lines;
    // One printed line per typed line per label: 3 × 80 = 240.
    ASSERT_EQ(lines.size(), 240u);  // three lines on each of the 80 labels
    const bool fits = third.size() < 24;
    // A block that fits prints as typed, spaces included. A block that is too long is trimmed and
    // set below 8 points.
    EXPECT_EQ(lines[1].runs.at(0).text, fits ? "  Only this  " : "Only this");  // as typed, not trimmed
    EXPECT_EQ(lines[2].runs.at(0).text, third);
    EXPECT_EQ(lines[2].fontSize < 8, !fits);
    // The first and last labels share a size, so any shrinking applies to the whole sheet.
    EXPECT_EQ(lines[239].fontSize, lines[0].fontSize);
  }
}

TEST(ReturnAddressCommand, EmptyLinesShowTheInstructionsAndWait) {
  // Line four is filled, but lines one to three are empty, so the instructions are shown instead
  // of a print dialog.
  ReturnLabels job({"", "", "", "4 is filled", ""});
  EXPECT_EQ(job.click(), 0);
  EXPECT_EQ(job.fake.messageTitles(), (QStringList{kIntroTitle, "Instructions"}));
  EXPECT_EQ(job.fake.messages[0].text,
            "Prints 80 return address labels on Avery 5167 [1/2 inch x 1 3/4 inch] labels");
  EXPECT_EQ(job.fake.messages[0].flags, 64);
  EXPECT_EQ(job.fake.messages[1].text, "Fill in Lines 1, 2, and 3, then press Print.");
  EXPECT_EQ(job.fake.messages[1].flags, 48);
  // The beep comes between the two messages, and the window is left waiting for typed lines.
  EXPECT_EQ(job.fake.events, (QStringList{"message:" + kIntroTitle, "beep", "message:Instructions"}));
  EXPECT_TRUE(job.waiting());
  EXPECT_TRUE(job.fake.printDialogs.empty());
}

TEST(ReturnAddressCommand, BlanksInLineFourStopTheJob) {
  // A single space still counts as filled. The command refuses, moves focus to line four and stays
  // ordinary.
  ReturnLabels job({"Ann Lee", "", "", " ", ""});
  EXPECT_EQ(job.click(), 0);
  EXPECT_EQ(job.fake.messageTitles(), (QStringList{kIntroTitle, "Small label can fit only 3 lines"}));
  EXPECT_EQ(job.fake.messages[1].text, "Leave Lines 4 and 5 blank");
  EXPECT_EQ(job.fake.messages[1].flags, 48);
  EXPECT_EQ(job.fake.beeps, 1);
  EXPECT_EQ(job.s.focusLine, 4);
  EXPECT_TRUE(job.ordinary());
  EXPECT_TRUE(job.fake.surface.documents().empty());
}

// Answers, in order: 2 copies, OK, Yes to another sheet, 1 copy, OK, and Cancel to the final
// question. This gives 2 + 1 = 3 sheets, and Cancel ends the command as No would.
TEST(ReturnAddressCommand, TwoCopiesThenYesPrintsAgainAfterTheFirstMessage) {
  ReturnLabels job;
  job.s.chkBold = job.s.chkBoldVisible = true;
  job.fake.answerPrint(2);
  job.fake.answerMessage(MsgResult::OK);
  job.fake.answerMessage(MsgResult::Yes);
  job.fake.answerPrint(1);
  job.fake.answerMessage(MsgResult::OK);
  job.fake.answerMessage(MsgResult::Cancel);
  EXPECT_EQ(job.click(), 3);
  EXPECT_EQ(job.fake.events, (QStringList{"message:" + kIntroTitle, "print-dialog", "message:Completed",
                                          "message:" + kIntroTitle, "print-dialog", "message:Completed"}));
  EXPECT_EQ(job.fake.messages[1].text, "Done!  Do you want to print another page of Return Address Labels?");
  // The flags the test pins for the yes/no/cancel question.
  EXPECT_EQ(job.fake.messages[1].flags, 3);
  EXPECT_EQ(job.fake.surface.finishedDocuments(), 3);
  for (const auto& doc : job.fake.surface.documents()) EXPECT_EQ(doc.pages.at(0).lines.size(), 240u);
  // After printing, the bold option is cleared and hidden.
  EXPECT_FALSE(job.s.chkBold);
  EXPECT_FALSE(job.s.chkBoldVisible);
  EXPECT_TRUE(job.ordinary());
}

TEST(ReturnAddressCommand, WaitingWindowReturnsToOrdinaryOnNo) {
  // Notes the window's state while the final question is up.
  struct Watching : FakePlatform {
    const MainFormState* watched = nullptr;
    MainFormState atQuestion;
    MsgResult messageBox(const QString& text, int flags, const QString& title) override {
      if (title == "Completed") atQuestion = *watched;
      return FakePlatform::messageBox(text, flags, title);
    }
  } fake;
  MainFormState s;
  labelmaker::Form_Load(s);
  fake.watched = &s;
  // The first click with all lines empty refuses and leaves the window waiting.
  EXPECT_EQ(labelmaker::cmdRetAddress_Click(s, fake).result, JobResult::Refused);
  ASSERT_TRUE(s.cmdRetAddressVisible && !s.cmdLMStartVisible && !s.optLMLabelEnabled);

  s.lines = {"Ann Lee", "9 Elm Road", "Salem", "", ""};
  fake.answerMessage(MsgResult::OK);
  fake.answerMessage(MsgResult::No);
  EXPECT_EQ(labelmaker::cmdRetAddress_Click(s, fake).sheets, 1);
  // While the question is up, the window is in neither named state: the start button shows, but
  // the medium options stay disabled until the answer is No.
  EXPECT_FALSE(fake.atQuestion.cmdRetAddressVisible);
  EXPECT_TRUE(fake.atQuestion.cmdLMStartVisible);
  EXPECT_FALSE(fake.atQuestion.optLMLabelEnabled);
  EXPECT_FALSE(fake.atQuestion.optLMEnvelopeEnabled);
  EXPECT_TRUE(s.optLMLabelEnabled && s.optLMEnvelopeEnabled && s.cmdLMStartVisible && !s.cmdRetAddressVisible);
  EXPECT_EQ(s.lines[0], "Ann Lee");
}

TEST(ReturnAddressCommand, CancelledDialogKeepsTheWaitingState) {
  // Cancelling the print dialog returns 0 sheets and keeps the waiting state. Only the opening
  // message was shown again.
  ReturnLabels job({"", "", "", "", ""});
  job.click();
  job.s.lines[0] = "Ann Lee";
  job.fake.messages.clear();
  job.fake.cancelPrint();
  EXPECT_EQ(job.click(), 0);
  EXPECT_EQ(job.fake.messageTitles(), QStringList{kIntroTitle});
  EXPECT_TRUE(job.waiting());
  EXPECT_TRUE(job.fake.surface.documents().empty());
}

// Clearing the form returns a waiting window to the ordinary state.
TEST(ReturnAddressCommand, ClearFormLeavesTheWaitingState) {
  ReturnLabels job({"", "", "", "", ""});
  job.click();
  ASSERT_TRUE(job.waiting());
  labelmaker::cmdLMClear_Click(job.s);
  EXPECT_TRUE(job.ordinary());
}

TEST(ReturnAddressOnPaper, EveryLabelHoldsItsThreeLinesInsideItsRectangle) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("return.pdf");
  const std::array<QString, 3> lines = {"Jonathan Q. Whitmore-Sr.", "1234 Wonderland Avenue W", "Springfield, IL 62704-99"};
  {
    ReturnLabels job({lines[0], lines[1], lines[2], "", ""});
    job.fake.printToPdf(pdf);
    job.fake.answerMessage(MsgResult::OK);
    job.fake.answerMessage(MsgResult::No);
    ASSERT_EQ(job.click(), 1);
  }
  // Each line is exactly 24 characters long.
  for (const QString& l : lines) ASSERT_EQ(l.size(), 24);
  const PdfContent content = readPdfWords(pdf);
  ASSERT_EQ(content.pages.size(), 1u);
  // US Letter in points: 612 by 792.
  EXPECT_NEAR(content.pages[0].width, 612, 0.5);
  EXPECT_NEAR(content.pages[0].height, 792, 0.5);
  std::vector<QRectF> labels;
  for (int i = 0; i < kPublished5167.count(); ++i) labels.push_back(withinMargins(kPublished5167.label(i)));
  ASSERT_EQ(labels.size(), 80u);
  // Each label's words, top to bottom, read back as its three lines.
  std::vector<std::vector<PdfWord>> perLabel(labels.size());
  // A word belongs to the last label rectangle that wholly contains its box. A word in no
  // rectangle stops the test.
  for (const PdfWord& w : content.words) {
    const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
    int holder = -1;
    for (size_t i = 0; i < labels.size(); ++i)
      if (labels[i].contains(box)) holder = int(i);
    ASSERT_GE(holder, 0) << w.text.toStdString() << " at " << w.xMin << "," << w.yMin;
    perLabel[holder].push_back(w);
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    std::map<int, QStringList> rows;
    // Words are grouped by their rounded top edge. std::map keeps the rows in ascending y, and the
    // test reads that order as top to bottom.
    for (const PdfWord& w : perLabel[i]) rows[int(std::lround(w.yMin))] << w.text;
    QStringList read;
    for (const auto& [y, words] : rows) read << words.join(' ');
    EXPECT_EQ(read, QStringList(lines.begin(), lines.end())) << "label " << i + 1;
  }
}

// Each time the "Completed" question appears, the page count of the current PDF is recorded and
// the path is switched. The first dialog (1 copy) therefore writes one page to the first file, and
// the second dialog (2 copies) writes two pages to the second. The recorded counts, 1 and 2, show
// that each sheet is on disk before the question is asked.
TEST(ReturnAddressOnPaper, EachSheetIsWrittenBeforeTheQuestionAndEachDialogIsHonoured) {
  QTemporaryDir dir;
  const QString first = dir.filePath("first.pdf"), second = dir.filePath("second.pdf");
  ReturnLabels job;
  job.fake.printToPdf(first);
  job.fake.answerPrint(1);
  job.fake.answerPrint(2);
  for (MsgResult answer : {MsgResult::OK, MsgResult::Yes, MsgResult::OK, MsgResult::No})
    job.fake.answerMessage(answer);
  std::vector<int> pagesAtQuestion;
  job.fake.onModal = [&](const QString& event) {
    if (event != "message:Completed") return;
    pagesAtQuestion.push_back(int(readPdfWords(job.fake.pdfPath).pages.size()));
    job.fake.pdfPath = second;  // the next print dialog chooses another file
  };
  EXPECT_EQ(job.click(), 3);
  EXPECT_EQ(pagesAtQuestion, std::vector<int>({1, 2}));
  EXPECT_EQ(readPdfWords(first).pages.size(), 1u);
  EXPECT_EQ(readPdfWords(second).pages.size(), 2u);
  ASSERT_EQ(job.fake.printDialogs.size(), 2u);
  EXPECT_EQ(job.fake.printDialogs[0].documentName, "return-labels");
}

TEST(ReturnAddressCommand, EmptyLinesTakeTheSavedReturnAddressAndSayWhatALabelLeavesOff) {
  // With all lines empty and a saved four-line address, the answers are: OK, Yes to use it, OK to
  // the note, and No to another sheet. A label holds three lines, so the note names the dropped
  // "USA", and only the first three lines are filled in.
  ReturnLabels job({"", "", "", "", ""});
  job.s.returnAddress = {"Ann Sender", "PO Box 77", "Springfield, IL  62704", "USA"};
  for (MsgResult answer : {MsgResult::OK, MsgResult::Yes, MsgResult::OK, MsgResult::No}) job.fake.answerMessage(answer);
  ASSERT_EQ(job.click(), 1);
  EXPECT_EQ(job.fake.messageTitles(),
            (QStringList{kIntroTitle, labelmaker::kSavedReturnAddressTitle, labelmaker::kSavedReturnAddressTitle,
                         "Completed"}));
  EXPECT_TRUE(job.fake.messages[2].text.contains("\"USA\""));
  EXPECT_EQ(job.s.lines, (std::array<QString, 5>{"Ann Sender", "PO Box 77", "Springfield, IL  62704", "", ""}));

  // Declined, the command waits for typed lines as before.
  ReturnLabels declined({"", "", "", "", ""});
  // Answering No to the saved address prints nothing and leaves the window waiting.
  declined.s.returnAddress = {"Ann Sender"};
  declined.fake.answerMessage(MsgResult::OK);
  declined.fake.answerMessage(MsgResult::No);
  EXPECT_EQ(declined.click(), 0);
  EXPECT_TRUE(declined.waiting());
}
