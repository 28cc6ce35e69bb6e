// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting an address block into a label: whole where it can be, smaller where it must, and
// shortened, with a word, only past 6 points.
#include "printing/BlockFit.h"

#include <gtest/gtest.h>

// Table-driven: each case gives the input lines, the space inside the margins and the expected
// lines, size in points and shortened lines. A failing case names itself through `what`.
TEST(BlockFit, WrapsThenSetsSmallerThenShortensAndSaysSo) {
  struct Case {
    const char* what;
    QStringList lines;
    double width, height;  // points, inside the margins
    // Index of the line that may join the one before it with a comma when the block is too tall,
    // or -1 for none. In the German case, 3 lets "Hinterhaus" join "Hauptstraße 5".
    int joinable;
    const char* printed;   // lines joined by "|"
    double points;
    QStringList shortened;
    bool ownPlace = false;  // one line whose neighbours keep their places (fitLine)
    double from = 10;       // the sheet's size
  };
  // Too long for one line at these widths; shared by the wrap, shrink and shorten cases.
  const QString washington = "1600 Pennsylvania Avenue NW Apt 1204";
  const Case cases[] = {
      {"fits as it is", {"Ann Lee", "9 Elm Rd", "Springfield, IL  62701"}, 180, 70, -1,
       "Ann Lee|9 Elm Rd|Springfield, IL  62701", 10, {}},
      {"breaks at a blank onto a spare line", {"Ann Lee", washington, "Washington, DC  20500"}, 180, 70, -1,
       "Ann Lee|1600 Pennsylvania Avenue NW|Apt 1204|Washington, DC  20500", 10, {}},
      {"no spare line: set smaller", {"Ann Lee", washington, "Washington, DC  20500"}, 180, 34, -1,
       "Ann Lee|1600 Pennsylvania Avenue NW Apt 1204|Washington, DC  20500", 8, {}},
      {"a word too long even at 6 points", {"Featherstonehaughwellingtonshire"}, 60, 34, -1,
       "Featherstonehau…", 6, {"Featherstonehaughwellingtonshire"}},
      {"wrapped as far as it goes, then shortened at a word", {"Ann Lee", "Rancho Santa Margarita Parkway East"}, 72,
       22, -1, "Ann Lee|Rancho Santa|Margarita Parkway…", 6,
       {"Rancho Santa Margarita Parkway East"}},
      {"too tall at 6 points: street 2 joins street 1, then the last lines go together",
       {"Klaus Müller", "Acme GmbH", "Hauptstraße 5", "Hinterhaus", "10115 Berlin", "Mitte", "GERMANY"}, 200, 34, 3,
       "Klaus Müller|Acme GmbH|Hauptstraße 5, Hinterhaus|10115 Berlin|Mitte, GERMANY", 6, {}},
      {"a sheet set below 6 points to fit at all is not set larger", {"Ann Lee"}, 100, 6, -1, "Ann Lee", 5, {}, false, 5},
      {"a line of its own fits as it is", {"12 Oak St"}, 60, 0, -1, "12 Oak St", 10, {}, true},
      {"a line of its own is set smaller, never broken", {QString(30, u'S') + " " + QString(15, u'A')}, 182.5, 0, -1,
       "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSS AAAAAAAAAAAAAAA", 6.5, {}, true},
      {"a line of its own still too long at 6 points: shortened at a word", {washington}, 100, 0, -1,
       "1600 Pennsylvania Avenue…", 6, {washington}, true},
  };
  // A line of its own goes to fitLine, which takes only the first line, the width and the starting
  // size; height and joinable are unused there.
  for (const Case& c : cases) {
    const FittedBlock fitted = c.ownPlace ? fitLine(c.lines.value(0), c.width, c.from)
                                          : fitBlock(c.lines, c.width, c.height, c.from, c.joinable);
    // Compared as std::string so a mismatch prints both blocks readably.
    EXPECT_EQ(fitted.lines.join(u'|').toStdString(), c.printed) << c.what;
    // Exact comparison: the expected sizes are whole or half points, such as 10, 8, 6.5, 6 and 5.
    EXPECT_EQ(fitted.points, c.points) << c.what;
    // Lists each original line that had to be cut with an ellipsis; the list is empty when
    // everything fit.
    EXPECT_EQ(fitted.shortened, c.shortened) << c.what;
  }
}
