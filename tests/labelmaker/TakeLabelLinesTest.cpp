// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/LabelMakerActions.h"

#include <gtest/gtest.h>

using labelmaker::takeLabelLines;
using Lines = std::array<QString, 5>;

// takeLabelLines replaces all five lines, clears and hides bold, and focuses line one. The medium,
// orientation, centring, position text and range are left unchanged.
TEST(TakeLabelLines, FillsTheLinesAndLeavesTheOptionsAlone) {
  MainFormState s;
  s.optLMLabel = true;
  s.optLandscape = true;
  s.optLMCenter = true;
  s.lblLMPosition = "Label Position 4-9";
  s.LabelRange = "4-9";
  s.chkBold = true;
  s.chkBoldVisible = true;
  s.lines = {"old 1", "old 2", "old 3", "old 4", "old 5"};
  takeLabelLines(s, {"John Smith", "12 Oak St", "Springfield, IL  62701", "", ""});
  EXPECT_EQ(s.lines, (Lines{"John Smith", "12 Oak St", "Springfield, IL  62701", "", ""}));
  EXPECT_FALSE(s.chkBold);
  EXPECT_FALSE(s.chkBoldVisible);
  EXPECT_EQ(s.focusLine, 1);
  EXPECT_TRUE(s.optLMLabel && s.optLandscape && s.optLMCenter);
  EXPECT_EQ(s.lblLMPosition, "Label Position 4-9");
  EXPECT_EQ(s.LabelRange, "4-9");
}
