// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/LabelHandOver.h"

#include <gtest/gtest.h>

namespace {

ContactFields contact(const QString& street2, const QString& city) {
  ContactFields f;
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
  ContactFields f = contact("", "Springfield");
  f[MiddleInit] = "Q";
  EXPECT_EQ(labelLinesFor(f)[0], "John Q Smith");
}
