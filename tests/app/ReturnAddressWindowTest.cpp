// SPDX-License-Identifier: GPL-3.0-or-later
// Return Address Labels in the main window: the waiting state and its second Print button.
#include "WindowDriver.h"

namespace {

// The sheet list waits with the medium options: the return-address sheet is a sheet of its own.
bool waiting(WindowDriver& d) {
  // In the waiting state, the return-address Print button replaces Start, and both medium options
  // and the sheet list are disabled.
  return d.shown("cmdRetAddress") && !d.shown("cmdLMStart") && !d.enabled("optLMLabel") &&
         !d.enabled("optLMEnvelope") && !d.enabled("cboLMSheet");
}
// The ordinary state, the exact opposite of waiting in each of the five checks.
bool ordinary(WindowDriver& d) {
  return !d.shown("cmdRetAddress") && d.shown("cmdLMStart") && d.enabled("optLMLabel") &&
         d.enabled("optLMEnvelope") && d.enabled("cboLMSheet");
}

}  // namespace

TEST(ReturnAddressWindow, MenuWithEmptyLinesWaitsForThem) {
  WindowDriver d;
  ASSERT_TRUE(ordinary(d));
  d.trigger("mnuRetAddress");
  // With the lines empty, the menu item shows the load-stock message and the instructions, then
  // waits for the lines.
  EXPECT_EQ(d.fake.messageTitles(),
            (QStringList{"Load printer with Avery 5167, 8167, or 18167 label stock", "Instructions"}));
  EXPECT_TRUE(waiting(d));
  EXPECT_TRUE(d.get<QLabel>("lblLMLineHint")->text().startsWith("A return-address label (5167) holds"));
}

TEST(ReturnAddressWindow, YesPrintsAnotherSheetAndNoEndsTheWait) {
  WindowDriver d;
  d.trigger("mnuRetAddress");
  ASSERT_TRUE(waiting(d));
  d.type("txtLMLine1", "Ann Lee");
  d.type("txtLMLine2", "9 Elm Road");
  d.type("txtLMline3", "Salem, OR 97301");
  d.fake.messages.clear();
  // The answers are used in order: OK to the load-stock message, Yes to print another sheet, OK
  // again, and No to end. That gives two documents and two print dialogs.
  d.fake.answerMessage(MsgResult::OK);
  d.fake.answerMessage(MsgResult::Yes);
  d.fake.answerMessage(MsgResult::OK);
  d.fake.answerMessage(MsgResult::No);
  d.click("cmdRetAddress");
  EXPECT_EQ(d.fake.surface.finishedDocuments(), 2);
  EXPECT_EQ(d.fake.printDialogs.size(), 2u);
  EXPECT_EQ(d.fake.surface.textAt(1, 0, 5, 66), "Ann Lee");
  EXPECT_EQ(d.fake.surface.textAt(1, 0, 7, 96), "Salem, OR 97301");
  EXPECT_TRUE(ordinary(d));
  // After the wait ends, the typed lines are kept.
  EXPECT_EQ(d.text("txtLMLine1"), "Ann Lee");
}

TEST(ReturnAddressWindow, ClearFormLeavesTheWaitingState) {
  WindowDriver d;
  d.trigger("mnuRetAddress");
  ASSERT_TRUE(waiting(d));
  d.click("cmdLMClear");
  EXPECT_TRUE(ordinary(d));
}

TEST(ReturnAddressWindow, LineFourFilledPutsTheFocusThere) {
  WindowDriver d;
  d.window.activateWindow();
  d.type("txtLMLine1", "Ann Lee");
  d.type("txtLMLine4", "x");
  d.trigger("mnuRetAddress");
  EXPECT_EQ(d.fake.messageTitles().last(), "Small label can fit only 3 lines");
  EXPECT_TRUE(ordinary(d));
  EXPECT_EQ(d.window.focusWidget(), d.get<QWidget>("txtLMLine4"));
}

TEST(ReturnAddressWindow, FinalQuestionShowsThePrintButtonBackWithTheOptionsStillDisabled) {
  WindowDriver d;
  d.trigger("mnuRetAddress");
  ASSERT_TRUE(waiting(d));
  d.type("txtLMLine1", "Ann Lee");
  bool waitingUnderDialog = false, printBackUnderQuestion = false;
  // The fake calls this at each modal step, which lets the window's state be read while that
  // dialog or message is up.
  d.fake.onModal = [&](const QString& event) {
    if (event == "print-dialog") waitingUnderDialog = waiting(d);
    if (event == "message:Completed")
      printBackUnderQuestion = d.shown("cmdLMStart") && !d.shown("cmdRetAddress") && !d.enabled("optLMLabel") &&
                               !d.enabled("optLMEnvelope");
  };
  d.fake.answerMessage(MsgResult::OK);
  d.fake.answerMessage(MsgResult::No);
  d.click("cmdRetAddress");
  EXPECT_TRUE(waitingUnderDialog);
  EXPECT_TRUE(printBackUnderQuestion);
  EXPECT_TRUE(ordinary(d));
}

TEST(ReturnAddressWindow, WhileWaitingPreviewShowsTheSheetAndAsksForNothingGreyedOut) {
  WindowDriver d;
  d.trigger("mnuRetAddress");
  ASSERT_TRUE(waiting(d));
  d.type("txtLMLine1", "Ann Lee");
  d.fake.messages.clear();
  d.trigger("mnuFilePrintPreview");
  EXPECT_TRUE(d.fake.messages.empty()) << d.fake.messageTitles().join(", ").toStdString();
  ASSERT_EQ(d.fake.previews, 1);
  // While waiting, the preview needs no checks or questions, and it repeats the line on each label
  // of the row.
  EXPECT_EQ(d.fake.previewSurface.textAt(0, 0, 5, 4), "Ann Lee");   // first row, first label
  EXPECT_EQ(d.fake.previewSurface.textAt(0, 0, 5, 96), "Ann Lee");  // fourth label of the row
  EXPECT_TRUE(waiting(d));
}

TEST(ReturnAddressWindow, ThePreviewsPrintButtonPrintsAsTheWaitingPrintButtonDoes) {
  WindowDriver d;
  d.trigger("mnuRetAddress");
  d.type("txtLMLine1", "Ann Lee");
  d.trigger("mnuFilePrintPreview");
  ASSERT_TRUE(d.fake.previewPrintCommand);
  d.fake.messages.clear();
  // Two copies are asked for in the print dialog, so two documents follow, printed without label
  // outlines.
  d.fake.answerPrint(2);
  d.fake.answerMessage(MsgResult::OK);
  d.fake.answerMessage(MsgResult::No);
  d.fake.previewPrintCommand();
  EXPECT_EQ(d.fake.messageTitles(), QStringList({"Load printer with Avery 5167, 8167, or 18167 label stock", "Completed"}));
  EXPECT_EQ(d.fake.surface.finishedDocuments(), 2);  // the copies of the print dialog, no outlines
  EXPECT_EQ(d.fake.surface.textAt(0, 0, 5, 4), "Ann Lee");
}
