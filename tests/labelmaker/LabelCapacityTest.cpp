// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window says of the typed lines before printing, for the sheet they go to.
#include "labelmaker/LabelCapacity.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/ReturnAddressActions.h"
#include "labelmaker/ReturnAddressJob.h"
#include "printing/RecordingSurface.h"
#include "printing/SheetCatalogue.h"
#include "support/FakePlatform.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(LabelCapacity, TwentyNineCharactersKeepTheRightMarginOnEveryLabelEitherWay) {
  // The thirtieth character would come within 2.5 pt of the edge: such a line is set smaller.
  EXPECT_EQ(labelLineCapacity(*findSheet("5160"), false), 29);
  EXPECT_EQ(labelLineCapacity(*findSheet("5160"), true), 29);
}

TEST(LabelCapacity, HintFollowsMediumOrientationAndTheLongestLine) {
  MainFormState s;
  labelmaker::Form_Load(s);
  EXPECT_EQ(lineHint(s).text, "A label holds 29 characters a line.");  // before any medium too
  labelmaker::cmdBarcode_Click(s);
  EXPECT_EQ(lineHint(s).text, "");
  s.BarcodeMode = 0;
  s.optLMLabel = true;
  EXPECT_FALSE(lineHint(s).warning);
  s.lines[2] = QString(31, u'x');
  EXPECT_EQ(lineHint(s).text, "Line #3 has 31 characters; a label holds 29.");
  EXPECT_TRUE(lineHint(s).warning);
  labelmaker::selectLandscape(s);
  EXPECT_TRUE(lineHint(s).warning);
  EXPECT_TRUE(lineHint(s).text.startsWith("Landscape matches no label sheet"));
}

TEST(LabelCapacity, WhileReturnLabelsWaitTheFiguresAreTheReturnSheets) {
  MainFormState s;
  labelmaker::Form_Load(s);
  labelmaker::chooseSheet(s, "5163");
  const QString chosenSheets = lineHint(s).text;
  FakePlatform fake;
  labelmaker::cmdRetAddress_Click(s, fake);  // no lines yet: it waits for them
  ASSERT_TRUE(s.cmdRetAddressVisible);
  const QString text = lineHint(s).text;
  const auto m = QRegularExpression("^A return-address label \\(5167\\) holds (\\d+) characters a line\\.$").match(text);
  ASSERT_TRUE(m.hasMatch()) << text.toStdString();
  EXPECT_NE(text, chosenSheets);
  const int capacity = m.captured(1).toInt();
  // That many characters print at their own size on every label of the sheet; one more does not.
  for (int length : {capacity, capacity + 1}) {
    RecordingSurface surface;
    returnaddress::printSheet(surface, {QString(length, u'W'), "", ""}, labelmaker::returnAddressSheet());
    bool smaller = false;
    for (const PrintedLine& line : surface.documents().at(0).pages.at(0).lines)
      smaller = smaller || line.fontSize < returnaddress::sheetPoints(labelmaker::returnAddressSheet());
    EXPECT_EQ(smaller, length > capacity) << length;
  }
  s.lines[1] = QString(capacity + 1, u'W');
  s.lines[4] = QString(99, u'W');  // the return sheet takes three lines; line 5 is another check's
  EXPECT_EQ(lineHint(s).text, QString("Line #2 has %1 characters; a return-address label (5167) holds %2.")
                                  .arg(capacity + 1)
                                  .arg(capacity));
  EXPECT_TRUE(lineHint(s).warning);
}
