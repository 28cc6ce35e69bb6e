// SPDX-License-Identifier: GPL-3.0-or-later
// The import's reading of text: quoted cells and the three line ends.
#include "exchange/CsvReader.h"

#include <gtest/gtest.h>

namespace {

std::vector<QStringList> rows(const char* text) { return readCsv(QString::fromUtf8(text)); }

}  // namespace

TEST(CsvReader, QuotedCellsHoldCommasDoubledQuotesAndLineBreaks) {
  const struct {
    const char* text;
    std::vector<QStringList> expected;
  } cases[] = {
      {"Ann,\"Smith, Jr\",ann@example.com", {{"Ann", "Smith, Jr", "ann@example.com"}}},
      {"\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
      {"Bob,\"12 Main St\r\nApt 4\",Ames\r\nCy,,Ames", {{"Bob", "12 Main St\r\nApt 4", "Ames"}, {"Cy", "", "Ames"}}},
      {"\"\",\"\"\"\"", {{"", "\""}}},
      // Sloppy exporters: a quote inside an unquoted cell, or one no proper closing quote answers,
      // is a character; it never swallows the lines after it.
      {"Bob \"Jr\" Ray,\"a\"b,c", {{"Bob \"Jr\" Ray", "\"a\"b", "c"}}},
      {"\"never closed,x\r\ny", {{"\"never closed", "x"}, {"y"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(rows(c.text), c.expected) << c.text;
  // A quote still open 64 KB on is a character: a file is never held waiting for its close.
  const QString x(70000, 'x');
  EXPECT_EQ(readCsv(QString("\"open\r\n%1\r\nclose\",y").arg(x)),
            (std::vector<QStringList>{{"\"open"}, {x}, {"close\"", "y"}}));
}

TEST(CsvReader, CrLfLfAndCrEachEndALine) {
  const std::vector<QStringList> expected = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
  EXPECT_EQ(rows("a,1\r\nb,2\r\nc,3\r\n"), expected);
  EXPECT_EQ(rows("a,1\nb,2\nc,3\n"), expected);
  EXPECT_EQ(rows("a,1\rb,2\rc,3"), expected);
  // An empty line is no row (so a file of them costs nothing); its line still counts.
  CsvLines lines;
  EXPECT_EQ(readCsv(u"a,1\n\r\n\rb,2\n\n", u',', &lines), (std::vector<QStringList>{{"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(lines.rowLines, (std::vector<int>{1, 4}));
  EXPECT_EQ(rows("\n,\n\"\"\n"), (std::vector<QStringList>{{"", ""}, {""}}));  // a separator or quotes: a row
  EXPECT_TRUE(rows("").empty());
  EXPECT_TRUE(rows("\n\n\r\n").empty());
}

TEST(CsvReader, CellTextShowsCellBoundariesOnlyAsCommas) {
  const QStringList row = {"Last Name", "Birthdate,Category,Notes", "x"};
  const QString text = cellText(row);
  EXPECT_FALSE(text.contains("Birthdate,Category,Notes"));
  EXPECT_TRUE(text.contains("Last Name,Birthdate"));
  EXPECT_EQ(splitCellText(text), row);
  EXPECT_EQ(cellText({"Name", "E-mail Address"}), "Name,E-mail Address");
}
