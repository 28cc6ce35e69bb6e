// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/LabelHandOver.h"

#include <gtest/gtest.h>

namespace {

// Every call gives the same name and first street, with blanks around "John" and after "12 Oak
// St"; the expected lines below show those blanks trimmed away. Only the second street and the
// city change from test to test.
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
  // The five lines fill from the top: name, then street, then "City, ST  Zip" with two blanks
  // before the zip. Lines with nothing to hold stay empty strings.
  EXPECT_EQ(labelLinesFor(contact("", "Springfield")),
            (Lines{"John Smith", "12 Oak St", "Springfield, IL  62701", "", ""}));
}

TEST(LabelHandOver, SecondStreetPushesTheCityLineDown) {
  EXPECT_EQ(labelLinesFor(contact("Apt 4", "Springfield")),
            (Lines{"John Smith", "12 Oak St", "Apt 4", "Springfield, IL  62701", ""}));
}

TEST(LabelHandOver, NoSecondStreetAndNoCityLeavesTheLastThreeEmpty) {
  // With no city there is no city line at all, so state and zip are dropped too rather than
  // printed as ", IL  62701".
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

TEST(LabelHandOver, AnAddressAbroadIsItsBlockJoinedIntoFiveLines) {
  ContactFields f = contact("27 Kensington Park Road", "London");
  f[FStreet] = "Flat 3";
  f[State] = "";
  f[Zip] = "W11 2EU";
  f[Country] = "United Kingdom";
  // Six lines of block: the street lines share one.
  const LabelHandOver uk = labelHandOverFor(f, "US");
  // Expected: the city and country come out in capitals. Name, two streets, city, zip and country
  // make six lines for five slots, so the two streets share one line, joined by ", ". Nothing is
  // dropped, so leftOut is empty.
  EXPECT_EQ(uk.lines, (Lines{"John Smith", "Flat 3, 27 Kensington Park Road", "LONDON", "W11 2EU", "UNITED KINGDOM"}));
  EXPECT_TRUE(uk.leftOut.isEmpty());
  // At home there is no country line and nothing to join.
  EXPECT_EQ(labelHandOverFor(f, "GB").lines, (Lines{"John Smith", "Flat 3", "27 Kensington Park Road", "LONDON", "W11 2EU"}));
  // Within the United States nothing changes, whatever the Country field says of it.
  ContactFields us = contact("Apt 4", "Springfield");
  us[Country] = "USA";
  // With "US" as the second argument and Country "USA", the result equals labelLinesFor on the
  // same contact without a Country value.
  EXPECT_EQ(labelHandOverFor(us, "US").lines, labelLinesFor(contact("Apt 4", "Springfield")));
}
