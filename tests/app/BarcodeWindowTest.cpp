// SPDX-License-Identifier: GPL-3.0-or-later
// Barcode Labels in the main window: the check on the other lines, the on-screen barcode,
// and Clear Form ending the mode.
#include "WindowDriver.h"
#include "support/PdfWords.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// Barcode Labels, Line #2 typed, position 1, then Print with the dialog cancelled.
void startBarcodeJobAndCancel(WindowDriver& d, const char* command) {
  // Names beginning with "mnu" are menu actions and are triggered; any other name is clicked as a
  // button, so one helper can start the mode from either place.
  if (QString(command).startsWith("mnu"))
    d.trigger(command);
  else
    d.click(command);
  d.type("txtLMLine2", "ZEN-4711");
  // The position answer is queued before optLMLabel is clicked, because that click asks for the
  // position; the print-dialog cancel is likewise queued before Start.
  d.fake.answerInput("1");
  d.click("optLMLabel");
  d.fake.cancelPrint();
  d.click("cmdLMStart");
}

}  // namespace

TEST(BarcodeWindow, TextOnLineOneIsRefusedAndTheModeStaysOn) {
  WindowDriver d;
  EXPECT_FALSE(d.shown("lblBarcodeMode"));
  d.click("cmdBarcode");
  EXPECT_TRUE(d.shown("lblBarcodeMode"));
  EXPECT_EQ(d.get<QLabel>("lblBarcodeMode")->text(), "Barcode labels: Line #2 prints as a barcode");
  d.type("txtLMLine1", "Name");
  d.type("txtLMLine2", "ZEN-4711");
  d.click("cmdLMStart");
  // Line #1 filled in barcode mode gives exactly one Information message and no beep, and it draws
  // no barcode.
  ASSERT_EQ(d.fake.messages.size(), 1u);
  EXPECT_EQ(d.fake.messages[0].title, "Leave Lines 1,3,4,5 blank");
  EXPECT_EQ(d.fake.messages[0].icon(), mb::Information);
  EXPECT_EQ(d.fake.beeps, 0);
  EXPECT_FALSE(d.shown("lblBarcode"));
  // The refusal leaves BarcodeMode at 1, so the user can empty Line #1 and print without choosing
  // the mode again.
  EXPECT_EQ(d.window.state().BarcodeMode, 1);

  // With Line #1 emptied the same mode prints barcodes.
  d.type("txtLMLine1", "");
  // A range answer asks for three positions, and the position prompt must mention barcodes while
  // the mode is on.
  d.fake.answerInput("1-3");
  d.click("optLMLabel");
  EXPECT_TRUE(d.fake.inputs.back().prompt.contains("on which to print barcodes"));
  d.click("cmdLMStart");
  ASSERT_EQ(d.fake.surface.finishedDocuments(), 1) << d.fake.messageTitles().join(",").toStdString();
  // Besides finishing one document, the third line drawn on the first page must be set in Code
  // 128.
  EXPECT_EQ(d.fake.surface.documents()[0].pages[0].lines[2].fontName, "Code 128");
  // A finished print turns the mode off and hides its banner, unlike the refusal above.
  EXPECT_EQ(d.window.state().BarcodeMode, 0);
  EXPECT_FALSE(d.shown("lblBarcodeMode"));
}

TEST(BarcodeWindow, OnScreenBarcodeIsTheSymbolOfLineTwo) {
  WindowDriver d;
  startBarcodeJobAndCancel(d, "mnuBarcode");
  EXPECT_TRUE(d.shown("lblBarcode"));
  EXPECT_EQ(d.window.state().BarcodeMode, 1);  // a cancelled dialog leaves the mode on
  const QPixmap picture = d.get<QLabel>("lblBarcode")->pixmap();
  ASSERT_FALSE(picture.isNull());
  QTemporaryDir dir;
  const QString png = dir.filePath("screen.png");
  ASSERT_TRUE(picture.save(png));
  // zbarimg decodes the saved pixmap, so the picture must be a readable Code 128 symbol of Line #2
  // and not merely present.
  EXPECT_EQ(runProgram("zbarimg", {"-q", "--nodbus", png}).trimmed(), "CODE-128:ZEN-4711");
}

TEST(BarcodeWindow, ClearFormEndsTheModeAndHidesTheBarcode) {
  WindowDriver d;
  startBarcodeJobAndCancel(d, "cmdBarcode");
  ASSERT_TRUE(d.shown("lblBarcode"));
  d.click("cmdLMClear");
  EXPECT_FALSE(d.shown("lblBarcode"));
  EXPECT_EQ(d.window.state().BarcodeMode, 0);
  // The next labels are ordinary ones.
  d.type("txtLMLine2", "ZEN-4711");
  d.fake.answerInput("1");
  d.click("optLMLabel");
  // After Clear Form the position prompt no longer mentions barcodes, so the next print is an
  // ordinary label.
  EXPECT_FALSE(d.fake.inputs.back().prompt.contains("barcodes"));
  d.click("cmdLMStart");
  ASSERT_EQ(d.fake.surface.finishedDocuments(), 1);
  EXPECT_EQ(d.fake.surface.textAt(0, 0, 6, 2), "ZEN-4711");
}

TEST(BarcodeWindow, BarcodeShowsOnScreenWhileThePrintDialogIsOpen) {
  WindowDriver d;
  bool shownUnderDialog = false;
  // onModal runs while the modal is open, so the check sees the window as it is under the print
  // dialog.
  d.fake.onModal = [&](const QString& event) {
    if (event == "print-dialog") shownUnderDialog = d.shown("lblBarcode");
  };
  startBarcodeJobAndCancel(d, "cmdBarcode");
  EXPECT_TRUE(shownUnderDialog);
}

TEST(BarcodeWindow, LongTextStillShowsItsWholeSymbol) {
  WindowDriver d;
  // The window is shown so that widget sizes come from a real layout; the size is taken before
  // Start to prove that the window does not grow.
  d.window.show();
  d.click("cmdBarcode");
  d.type("txtLMLine2", "ABCDEFGHIJKLMNOPQRSTU");  // printable on the first label
  d.fake.answerInput("1");
  d.click("optLMLabel");
  const QSize before = d.window.size();
  d.fake.cancelPrint();
  d.click("cmdLMStart");
  QApplication::processEvents();
  auto* label = d.get<QLabel>("lblBarcode");
  ASSERT_TRUE(label->isVisible());
  const QPixmap picture = label->pixmap();
  // The pixmap must fit within the label. A grab of the label as drawn must then still decode to
  // the full text.
  EXPECT_LE(picture.width(), label->width());
  EXPECT_EQ(d.window.size(), before);
  QTemporaryDir dir;
  const QString png = dir.filePath("screen.png");
  ASSERT_TRUE(label->grab().save(png));
  EXPECT_EQ(runProgram("zbarimg", {"-q", "--nodbus", png}).trimmed(), "CODE-128:ABCDEFGHIJKLMNOPQRSTU");
}

TEST(BarcodeWindow, ThePositionAndTheOptionsLeaveTheCursorInLineTwo) {
  WindowDriver d;
  // The window is made active so that focus changes made by the clicks register.
  QApplication::setActiveWindow(&d.window);
  d.click("cmdBarcode");
  QLineEdit* lineTwo = d.get<QLineEdit>("txtLMLine2");
  EXPECT_EQ(QApplication::focusWidget(), lineTwo);
  // Line #1 must stay blank in this mode: nothing sends the cursor there.
  d.fake.answerInput("1-3");
  // Answering the position prompt and choosing Centered must both leave the focus in Line #2.
  d.click("optLMLabel");
  EXPECT_EQ(QApplication::focusWidget(), lineTwo) << "after the position";
  d.click("optLMCenter");
  EXPECT_EQ(QApplication::focusWidget(), lineTwo) << "after Centered";
}
