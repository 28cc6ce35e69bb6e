#include "core/AppError.h"
#include "core/NameOrder.h"
#include "core/Text.h"

#include <gtest/gtest.h>

TEST(TextVal, ReadsTheLeadingNumberOnly) {
  EXPECT_EQ(text::val("12abc"), 12);
  EXPECT_EQ(text::val("  7"), 7);
  EXPECT_EQ(text::val("-5"), -5);
  EXPECT_EQ(text::val("2.5x"), 2.5);
  EXPECT_EQ(text::val("abc"), 0);
  EXPECT_EQ(text::val(""), 0);
  EXPECT_EQ(text::val("1e3"), 1000);
  EXPECT_EQ(text::val("1e"), 1);
}

TEST(TextVal, Int16RoundsHalfToEvenAndRefusesOverflow) {
  EXPECT_EQ(text::toInt16("2.5"), 2);
  EXPECT_EQ(text::toInt16("3.5"), 4);
  EXPECT_EQ(text::toInt16("-2.5"), -2);
  EXPECT_EQ(text::toInt16("32767"), 32767);
  EXPECT_THROW(text::toInt16("32768"), AppError);
  EXPECT_THROW(text::toInt16("1e300"), AppError);
}

TEST(TextSlices, NeverReadOutOfRange) {
  EXPECT_EQ(text::left("abc", 5), "abc");
  EXPECT_EQ(text::left("abc", -1), "");
  EXPECT_EQ(text::right("abc", 2), "bc");
  EXPECT_EQ(text::right("abc", 9), "abc");
  EXPECT_EQ(text::mid("abcdef", 3, 2), "cd");
  EXPECT_EQ(text::mid("abc", 10, 2), "");
  EXPECT_EQ(text::mid("abc", 0), "abc");
  EXPECT_EQ(text::instr("hello", "l"), 3);
  EXPECT_EQ(text::instr("hello", "z"), 0);
  EXPECT_EQ(text::instr("hello", "l", 99), 0);
}

TEST(TextTrim, RemovesSpacesButNotTabs) {
  EXPECT_EQ(text::trim("  a b  "), "a b");
  EXPECT_EQ(text::trim("\ta "), "\ta");
  EXPECT_EQ(text::fixedWidth("Ann", 11), "Ann        ");
  EXPECT_EQ(text::fixedWidth("Christopherson", 11), "Christopher");
}

TEST(NameOrder, UsersLanguageIgnoringCaseWithTiesInTheirOrder) {
  struct Name {
    QString text;
    int id;
  };
  std::vector<Name> names = {{"Zed", 1}, {"Émile", 2}, {"bob", 3}, {"ann", 4}, {"Bob", 5}, {"Ángel", 6}};
  text::sortByName(names, [](const Name& n) -> const QString& { return n.text; });
  QStringList order;
  for (const Name& n : names) order << n.text + QString::number(n.id);
  EXPECT_EQ(order, (QStringList{"Ángel6", "ann4", "bob3", "Bob5", "Émile2", "Zed1"}));
}
