// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: start-up state, the option buttons, Clear Form,
// Enter walking down the lines, and Print / Print Preview through the scripted platform.
#include "printing/SheetCatalogue.h"
#include "ui_frmLMaker.h"
#include "support/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using MainWindow = MainWindowFixture;

}  // namespace

// The start-up defaults that later tests return to: no medium, portrait, left-justified, margins 2
// and 3, and the optional controls hidden.
TEST_F(MainWindow, StartsWithNoMediumPortraitLeftJustifiedAndDefaultMargins) {
  EXPECT_EQ(main->windowTitle(), "Zentrova");
  EXPECT_FALSE(ui().optLMLabel->isChecked());
  EXPECT_FALSE(ui().optLMEnvelope->isChecked());
  EXPECT_TRUE(ui().optPortrait->isChecked());
  EXPECT_TRUE(ui().optLMLeftjust->isChecked());
  EXPECT_EQ(ui().txtLMLeftPad->text(), "2");
  EXPECT_EQ(ui().txtLMToppad->text(), "3");
  EXPECT_TRUE(ui().cboLMEnvelope->isHidden());
  EXPECT_EQ(ui().cboLMEnvelope->count(), 7);
  EXPECT_EQ(ui().cboLMEnvelope->itemText(2), "#A2 Invitation envelope (4 3/8 in x 5 3/4 in)");
  EXPECT_TRUE(ui().chkBold->isHidden());
  EXPECT_FALSE(ui().chkBold->isChecked());
  EXPECT_TRUE(ui().cmdRetAddress->isHidden());
  EXPECT_TRUE(ui().lblBarcode->isHidden());
  EXPECT_TRUE(ui().lblLMInstruct->text().startsWith(
      "Zentrova prints labels (compatible with Avery 5160 and 8160 labels and the common Letter and A4 sheets) and "
      "envelopes.\r\nPower tip:"));
  EXPECT_EQ(QApplication::focusWidget(), ui().txtLMLine1);
}

// Before a data file is open, every contact command is disabled, while New, Open, Exit and Print
// already work.
TEST_F(MainWindow, ContactCommandsWaitForADataFile) {
  EXPECT_FALSE(ui().cmdAddContact->isEnabled());
  EXPECT_FALSE(ui().cmdFindContact->isEnabled());
  for (QAction* a : {ui().mnuAdd, ui().mnuEdit, ui().mnuFind, ui().mnuDelete, ui().mnuSrchContacts, ui().mnuImport,
                     ui().mnuExport, ui().mnuViewOne, ui().mnuViewAll, ui().mnuFileBdayOn, ui().mnuFileBdayOff,
                     ui().mnuFileClose})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  for (QAction* a : {ui().mnuFileNew, ui().mnuFileOpen, ui().mnuFileExit, ui().mnuFilePrint})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_EQ(ui().mnuFileOpen->shortcut(), QKeySequence("Ctrl+O"));
}

// Return and Enter both move to the next line and type nothing into the line they leave.
TEST_F(MainWindow, EnterMovesDownTheLinesAndTypesNothing) {
  ui().txtLMLine1->setFocus();
  QTest::keyClicks(ui().txtLMLine1, "Ann");
  QTest::keyClick(ui().txtLMLine1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), ui().txtLMLine2);
  EXPECT_EQ(ui().txtLMLine1->text(), "Ann");
  QTest::keyClick(ui().txtLMLine2, Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), ui().txtLMline3);
  QTest::keyClick(ui().txtLMline3, Qt::Key_Return);
  QTest::keyClick(ui().txtLMLine4, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), ui().txtLMLine5);
}

TEST_F(MainWindow, LabelStockAsksForThePositionAndShowsIt) {
  // The queued answer is used up by the position prompt that clicking Label brings up. With
  // position 4-9 the top margin becomes 10 and the left margin stays 2.
  fake.answerInput("4-9");
  ui().optLMLabel->click();
  EXPECT_TRUE(ui().optLMLabel->isChecked());
  EXPECT_EQ(ui().lblLMPosition->text(), "Label Position 4-9");
  EXPECT_FALSE(ui().lblLMPosition->isHidden());
  EXPECT_EQ(ui().txtLMLeftPad->text(), "2");
  EXPECT_EQ(ui().txtLMToppad->text(), "10");
  EXPECT_EQ(QApplication::focusWidget(), ui().txtLMLine1);
}

TEST_F(MainWindow, CancelledPositionPromptLeavesNoMediumSelected) {
  // Nothing is queued, so the prompt comes back empty. The Label option then unchecks itself and
  // the margins keep their defaults.
  ui().optLMLabel->click();  // the fake answers nothing, as Cancel does
  EXPECT_FALSE(ui().optLMLabel->isChecked());
  EXPECT_FALSE(ui().optLMEnvelope->isChecked());
  EXPECT_EQ(ui().txtLMLeftPad->text(), "2");
  EXPECT_EQ(ui().txtLMToppad->text(), "3");
}

// Landscape keeps margins the user typed; Portrait sets them back to 2 and 3.
TEST_F(MainWindow, PortraitResetsTheMarginsLandscapeDoesNot) {
  ui().txtLMLeftPad->setText("40");
  ui().txtLMToppad->setText("9");
  ui().optLandscape->click();
  EXPECT_EQ(ui().txtLMLeftPad->text(), "40");
  EXPECT_EQ(ui().txtLMToppad->text(), "9");
  EXPECT_TRUE(ui().optLandscape->isChecked());
  ui().optPortrait->click();
  EXPECT_EQ(ui().txtLMLeftPad->text(), "2");
  EXPECT_EQ(ui().txtLMToppad->text(), "3");
}

TEST_F(MainWindow, ClearFormAfterAnEnvelopeKeepsLandscape) {
  ui().txtLMLine1->setText("Ann Lee");
  ui().optLMEnvelope->click();
  ui().cboLMEnvelope->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt keeps for user choices, so the signal is
  // sent by hand as a user's choice would send it.
  emit ui().cboLMEnvelope->activated(0);
  ui().chkBold->setChecked(true);
  EXPECT_FALSE(ui().chkBold->isHidden());
  // With envelope size index 0 the left margin becomes 38. Clear Form then brings back 2 and 3,
  // hides the size list and Bold, and clears EnvSize, but leaves the orientation at landscape.
  EXPECT_EQ(ui().txtLMLeftPad->text(), "38");
  ui().cmdLMClear->click();
  EXPECT_TRUE(ui().cboLMEnvelope->isHidden());
  EXPECT_TRUE(ui().chkBold->isHidden());
  EXPECT_FALSE(ui().chkBold->isChecked());
  EXPECT_EQ(ui().txtLMLeftPad->text(), "2");
  EXPECT_EQ(ui().txtLMToppad->text(), "3");
  EXPECT_TRUE(ui().optLandscape->isChecked());
  EXPECT_FALSE(ui().optLMEnvelope->isChecked());
  EXPECT_EQ(ui().txtLMLine1->text(), "");
  EXPECT_EQ(main->state().EnvSize, 0);
}

TEST_F(MainWindow, PrintButtonAndMenuPrintTheTypedLines) {
  ui().txtLMLine1->setText("John Smith");
  fake.answerInput("2");
  ui().optLMLabel->click();
  ui().cmdLMStart->click();
  ui().mnuFilePrint->trigger();
  // Two finished documents: one from the Start button and one from the Print menu item, with no
  // message for either.
  ASSERT_EQ(fake.surface.finishedDocuments(), 2);
  EXPECT_EQ(fake.surface.textAt(1, 0, 5, 35), "John Smith");
  EXPECT_TRUE(fake.messages.empty());
  // A line that does not fit even at 6 points: printed shortened, and said after the job.
  ui().txtLMLine2->setText(QString(60, u'W'));
  ui().cmdLMStart->click();
  EXPECT_EQ(fake.surface.finishedDocuments(), 3);
  ASSERT_EQ(fake.messageTitles(), QStringList({"Labels shortened"}));
  EXPECT_TRUE(fake.messages[0].text.endsWith("Label 2: " + QString(60, u'W')));
}

TEST_F(MainWindow, PrintPreviewRunsTheChecksThenShowsTheSameJob) {
  ui().mnuFilePrintPreview->trigger();
  // With no line filled in, the checks stop the preview at "Missing Data" before anything is
  // shown.
  EXPECT_EQ(fake.messageTitles(), QStringList({"Missing Data"}));
  EXPECT_EQ(fake.previews, 0);

  ui().txtLMLine2->setText("12 Oak St");
  fake.answerInput("7-8");
  ui().optLMLabel->click();
  ui().mnuFilePrintPreview->trigger();
  EXPECT_EQ(fake.previews, 1);
  EXPECT_TRUE(fake.printDialogs.empty());  // a preview asks no printer question
  EXPECT_EQ(fake.previewSurface.textAt(0, 0, 19, 2), "12 Oak St");
  // The same line shows at two places on the first preview page, and no document reaches the real
  // print surface.
  EXPECT_EQ(fake.previewSurface.textAt(0, 0, 19, 35), "12 Oak St");
  EXPECT_TRUE(fake.surface.documents().empty());
  // The preview leaves the window as it was.
  EXPECT_EQ(ui().txtLMToppad->text(), "16");
  EXPECT_EQ(main->state().LabelPos, 7);
}

TEST_F(MainWindow, ControlsKeepTheirPlaceWhateverTheMediumOrMode) {
  // Where the user finds the lines, the margin boxes and the buttons must not depend on which
  // of the optional controls (size list, Bold, position caption, barcode) are showing.
  auto places = [&] {
    // Lets pending layout changes settle before positions are read. Each position is mapped into
    // the main window's coordinates, so moves inside nested layouts count too.
    QApplication::processEvents();
    QList<QPoint> out;
    for (QWidget* w : std::initializer_list<QWidget*>{ui().lblLMHeader, ui().txtLMLine1, ui().optLMLabel,
                                                      ui().txtLMLeftPad, ui().cmdLMStart, ui().cmdAddContact})
      out << w->mapTo(main.get(), QPoint(0, 0));
    return out;
  };
  const QList<QPoint> start = places();
  const QSize size = main->size();

  ui().txtLMLine1->setText("Ann Lee");
  ui().optLMEnvelope->click();
  EXPECT_EQ(places(), start) << "envelope chosen";
  ui().cboLMEnvelope->setCurrentIndex(0);
  emit ui().cboLMEnvelope->activated(0);
  ASSERT_FALSE(ui().chkBold->isHidden());
  EXPECT_EQ(places(), start) << "envelope size chosen";

  ui().cmdLMClear->click();
  EXPECT_EQ(places(), start) << "after Clear Form";

  ui().cmdBarcode->click();
  ui().txtLMLine2->setText("ZEN-4711");
  fake.answerInput("1-3");
  ui().optLMLabel->click();
  ASSERT_FALSE(ui().lblLMPosition->isHidden());
  // The position caption must start at the same x as the left-margin label.
  EXPECT_EQ(ui().lblLMPosition->mapTo(main.get(), QPoint(0, 0)).x(),
            ui().lblLMLeftpad->mapTo(main.get(), QPoint(0, 0)).x());  // caption at the left edge
  // The print dialog is answered with Cancel, yet the barcode caption is still expected to appear.
  fake.cancelPrint();
  ui().cmdLMStart->click();
  ASSERT_FALSE(ui().lblBarcode->isHidden());
  EXPECT_EQ(places(), start) << "barcode shown";
  // The window's size is checked as well, so an optional control appearing must not grow the
  // window.
  EXPECT_EQ(main->size(), size);
}

// On a focused button, Return and Enter press it rather than moving focus as they do in the lines.
// Pressing Barcode sets BarcodeMode to 1.
TEST_F(MainWindow, EnterOnAFocusedButtonPressesIt) {
  ui().txtLMLine1->setText("Ann Lee");
  ui().cmdLMClear->setFocus();
  QTest::keyClick(ui().cmdLMClear, Qt::Key_Return);
  EXPECT_EQ(ui().txtLMLine1->text(), "");
  ui().cmdBarcode->setFocus();
  QTest::keyClick(ui().cmdBarcode, Qt::Key_Enter);
  EXPECT_EQ(main->state().BarcodeMode, 1);
}

// Events are processed after hide and after show, so any resize the window system would do has
// happened before the size is compared.
TEST_F(MainWindow, KeepsItsSizeWhenShownAgain) {
  const QSize before = main->size();
  main->hide();
  QApplication::processEvents();
  main->show();
  QApplication::processEvents();
  EXPECT_EQ(main->size(), before);
}

TEST_F(MainWindow, SaysHowMuchALabelHoldsAndFlagsALongerLineAsItIsTyped) {
  EXPECT_EQ(ui().lblLMLineHint->text(), "A label holds 29 characters a line.");
  EXPECT_FALSE(ui().lblLMLineHint->isHidden());
  ui().txtLMline3->setText("12345 Longwood Boulevard, Apartment 4");
  // The hint names the line and its length: "12345 Longwood Boulevard, Apartment 4" has 37
  // characters against the 29 a label holds, and a colour in the style sheet marks it.
  EXPECT_EQ(ui().lblLMLineHint->text(), "Line #3 has 37 characters; a label holds 29.");
  EXPECT_TRUE(ui().lblLMLineHint->styleSheet().contains("color"));
  // With Envelope chosen the hint is hidden.
  ui().optLMEnvelope->click();
  EXPECT_TRUE(ui().lblLMLineHint->isHidden());  // envelopes have sizes of their own
}

TEST_F(MainWindow, TabIntoAnOptionGroupLandsOnItsChosenOption) {
  // Landscape and Center are chosen first, so Tab must land on them and not on each group's first
  // option.
  ui().optLandscape->click();
  ui().optLMCenter->click();
  ui().txtLMLine5->setFocus();
  QStringList walked;
  // Exactly five stops are collected; the sheet filter may or may not take focus, so landing on it
  // is not counted.
  while (walked.size() < 5) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The sheet filter is there only once the template files have made the list long.
    if (QApplication::focusWidget() != ui().txtLMSheetFilter) walked << QApplication::focusWidget()->objectName();
  }
  // No medium is chosen yet, so the group's first option takes the focus; the sheet list
  // below it comes next, as on screen.
  EXPECT_EQ(walked, (QStringList{"optLMLabel", "cboLMSheet", "optLandscape", "optLMCenter", "txtLMLeftPad"}));
}

TEST_F(MainWindow, TheChosenSheetSetsThePromptAndIsRemembered) {
  // The chosen sheet is saved beyond the window, so the one in use is noted here and restored at
  // the end.
  const QString before = savedLabelSheet().name;
  QApplication::processEvents();  // the template files are listed once the window is up
  EXPECT_EQ(ui().cboLMSheet->currentData().toString(), before);
  ASSERT_GE(ui().cboLMSheet->count(), 15);
  ui().txtLMSheetFilter->setText("L7163");
  const int chosen = ui().cboLMSheet->findData("L7163");
  ASSERT_GE(chosen, 0);
  // Filtering on "L7163" leaves at most three entries out of the 15 or more in the full list.
  EXPECT_LE(ui().cboLMSheet->count(), 3);  // the match, the chosen sheet and a product named alike
  ui().cboLMSheet->setCurrentIndex(chosen);
  emit ui().cboLMSheet->activated(chosen);
  EXPECT_EQ(savedLabelSheet().name, "L7163");

  fake.answerInput("1-14");
  ui().optLMLabel->click();
  ASSERT_EQ(fake.inputs.size(), 1u);
  // The range in the prompt comes from the chosen sheet: L7163 gives 14 positions, so 1 to 14.
  EXPECT_TRUE(fake.inputs[0].prompt.contains("[a number between 1 and 14]")) << fake.inputs[0].prompt.toStdString();
  EXPECT_EQ(ui().lblLMPosition->text(), "Label Position 1-14");
  EXPECT_TRUE(ui().lblLMLineHint->text().startsWith("A label holds")) << ui().lblLMLineHint->text().toStdString();
  saveLabelSheet(before);
}

TEST_F(MainWindow, TheSheetListShowsWholeNamesAndEachSheetsDetails) {
  QApplication::processEvents();  // the template files are listed once the window is up
  QComboBox* list = ui().cboLMSheet;
  int widest = 0;
  for (int i = 0; i < list->count(); ++i)
    widest = std::max(widest, list->view()->fontMetrics().horizontalAdvance(list->itemText(i)));
  EXPECT_GT(widest, list->width());  // some names are longer than the box...
  // Some names are wider than the closed box, but the open list must be at least as wide as the
  // widest name so that none is cut off.
  EXPECT_GE(list->view()->minimumWidth(), widest);  // ...but not than the open list
  const struct {
    const char* sheet;
    const char* details;
  } cases[] = {{"5160", "Avery 5160 Address labels: 2.63 x 1.00 in, 30 on a Letter sheet"},
               {"5163", "Avery 5163 Shipping labels: 4.00 x 2.00 in, 10 on a Letter sheet"},
               {"L7160", "Avery L7160 Address labels: 63.5 x 38.1 mm, 21 on an A4 sheet"}};
  for (const auto& c : cases) {
    const int index = list->findData(c.sheet);
    ASSERT_GE(index, 0) << c.sheet;
    // Each sheet's details appear as the tooltip of its entry in the list and, once chosen, as the
    // tooltip of the closed box.
    EXPECT_EQ(list->itemData(index, Qt::ToolTipRole).toString(), c.details);  // hovered in the open list
    list->setCurrentIndex(index);
    emit list->activated(index);
    EXPECT_EQ(list->toolTip(), c.details);  // the chosen one, on the closed box
  }
}

TEST_F(MainWindow, MaximizedTheControlsStayTogetherAndThePreviewTakesTheRoom) {
  auto* preview = main->findChild<QWidget*>("lblLMPreview");
  ASSERT_TRUE(preview);
  QApplication::processEvents();
  // At its own size the window leaves the preview at most 12 pixels.
  EXPECT_LE(preview->height(), 12);  // at its own size the window has no room to spare
  main->resize(main->width(), main->height() + 500);
  QApplication::processEvents();
  // No control is stretched beyond its own height: the room goes below them, to the preview.
  for (QWidget* w : std::initializer_list<QWidget*>{ui().lblLMInstruct, ui().txtLMLine1, ui().lblLMLineHint,
                                                    ui().frLMMediaType, ui().frPortLand, ui().frLMJust,
                                                    ui().txtLMLeftPad, ui().cmdLMStart, ui().cmdAddContact})
    EXPECT_LE(w->height(), w->sizeHint().height()) << w->objectName().toStdString();
  // After growing the window by 500 pixels, every control keeps its natural height, and the
  // preview, placed below the Add Contact button, takes at least 450 of them.
  EXPECT_GE(preview->height(), 450);
  EXPECT_GT(preview->mapTo(main.get(), QPoint(0, 0)).y(), ui().cmdAddContact->mapTo(main.get(), QPoint(0, 0)).y());
}
