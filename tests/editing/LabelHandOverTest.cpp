#include "editing/LabelHandOver.h"

#include <gtest/gtest.h>

namespace {

FieldTexts contact(const QString& street2, const QString& city) {
  FieldTexts f;
  f[FName] = " John ";
  f[LName] = "Smith";
  f[FStreet] = "12 Oak St ";
  f[SStreet] = street2;
  f[City] = city;
  f[State] = "IL";
  f[Zip] = "62701";
  return f;
}

using Lines = std::array<QString, 5>;

}  // namespace

TEST(LabelHandOver, CityLineFollowsTheStreetWhenNoSecondStreet) {
  EXPECT_EQ(labelLinesFor(contact("", "Springfield")),
            (Lines{"John Smith", "12 Oak St", "Springfield, IL  62701", "", ""}));
}

TEST(LabelHandOver, SecondStreetPushesTheCityLineDown) {
  EXPECT_EQ(labelLinesFor(contact("Apt 4", "Springfield")),
            (Lines{"John Smith", "12 Oak St", "Apt 4", "Springfield, IL  62701", ""}));
}

TEST(LabelHandOver, NoSecondStreetAndNoCityLeavesTheLastThreeEmpty) {
  EXPECT_EQ(labelLinesFor(contact("", "")), (Lines{"John Smith", "12 Oak St", "", "", ""}));
}

TEST(LabelHandOver, SecondStreetWithoutCity) {
  EXPECT_EQ(labelLinesFor(contact("Apt 4", "")), (Lines{"John Smith", "12 Oak St", "Apt 4", "", ""}));
}

TEST(LabelHandOver, MiddleInitialStandsBetweenTheNames) {
  FieldTexts f = contact("", "Springfield");
  f[MiddleInit] = "Q";
  EXPECT_EQ(labelLinesFor(f)[0], "John Q Smith");
}

TEST(LabelHandOver, FillsTheMainWindowAndLeavesItsOptionsAlone) {
  MainFormState s;
  s.optLMLabel = true;
  s.optLandscape = true;
  s.optLMCenter = true;
  s.lblLMPosition = "Label Position 4-9";
  s.LabelRange = "4-9";
  s.chkBold = true;
  s.chkBoldVisible = true;
  s.lines = {"old 1", "old 2", "old 3", "old 4", "old 5"};
  handOverToMainForm(s, contact("", "Springfield"));
  EXPECT_EQ(s.lines, (Lines{"John Smith", "12 Oak St", "Springfield, IL  62701", "", ""}));
  EXPECT_FALSE(s.chkBold);
  EXPECT_FALSE(s.chkBoldVisible);
  EXPECT_EQ(s.focus, "txtLMLine1");
  EXPECT_TRUE(s.optLMLabel && s.optLandscape && s.optLMCenter);
  EXPECT_EQ(s.lblLMPosition, "Label Position 4-9");
  EXPECT_EQ(s.LabelRange, "4-9");
}
