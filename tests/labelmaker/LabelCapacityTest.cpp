// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window says of the typed lines before printing.
#include "labelmaker/LabelCapacity.h"
#include "labelmaker/LabelMakerActions.h"
#include "printing/SheetCatalogue.h"

#include <gtest/gtest.h>

TEST(LabelCapacity, ThirtyCharactersFitEveryLabelEitherWay) {
  EXPECT_EQ(labelLineCapacity(*findSheet("5160"), false), 30);
  EXPECT_EQ(labelLineCapacity(*findSheet("5160"), true), 30);
}

TEST(LabelCapacity, HintFollowsMediumOrientationAndTheLongestLine) {
  MainFormState s;
  labelmaker::Form_Load(s);
  EXPECT_EQ(lineHint(s).text, "A label holds 30 characters a line.");  // before any medium too
  labelmaker::cmdBarcode_Click(s);
  EXPECT_EQ(lineHint(s).text, "");
  s.BarcodeMode = 0;
  s.optLMLabel = true;
  EXPECT_FALSE(lineHint(s).warning);
  s.lines[2] = QString(31, u'x');
  EXPECT_EQ(lineHint(s).text, "Line #3 has 31 characters; a label holds 30.");
  EXPECT_TRUE(lineHint(s).warning);
  labelmaker::selectLandscape(s);
  EXPECT_TRUE(lineHint(s).warning);
  EXPECT_TRUE(lineHint(s).text.startsWith("Landscape matches no label sheet"));
}
