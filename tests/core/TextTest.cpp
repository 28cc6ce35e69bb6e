// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppError.h"
#include "core/NameOrder.h"
#include "core/Text.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <numeric>

// val reads the longest number at the start, after leading spaces, and gives 0 when there is none.
// "1e" stops before the exponent that has no digits, so it gives 1, while "1e3" gives 1000.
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

// Halves round to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). Any value above 32767
// throws AppError instead of wrapping.
TEST(TextVal, Int16RoundsHalfToEvenAndRefusesOverflow) {
  EXPECT_EQ(text::toInt16("2.5"), 2);
  EXPECT_EQ(text::toInt16("3.5"), 4);
  EXPECT_EQ(text::toInt16("-2.5"), -2);
  EXPECT_EQ(text::toInt16("32767"), 32767);
  EXPECT_THROW(text::toInt16("32768"), AppError);
  EXPECT_THROW(text::toInt16("1e300"), AppError);
}

// Positions count from 1. mid("abcdef", 3, 2) starts at the third character and gives "cd". instr
// gives the position of the first match ("l" in "hello" is 3), or 0 when there is no match or the
// start is past the end.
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
  // fixedWidth gives exactly the width. "Ann" gets 8 spaces to reach 11, and the 14 letters of
  // "Christopherson" are cut to 11.
  EXPECT_EQ(text::fixedWidth("Ann", 11), "Ann        ");
  EXPECT_EQ(text::fixedWidth("Christopherson", 11), "Christopher");
}

TEST(NameOrder, UsersLanguageIgnoringCaseWithTiesInTheirOrder) {
  struct Name {
    QString text;
    int id;
  };
  // "bob" (3) and "Bob" (5) compare equal ignoring case and stay in their input order. The
  // accented initials sort beside their plain letters.
  std::vector<Name> names = {{"Zed", 1}, {"Émile", 2}, {"bob", 3}, {"ann", 4}, {"Bob", 5}, {"Ángel", 6}};
  text::sortByName(names, [](const Name& n) -> const QString& { return n.text; });
  QStringList order;
  for (const Name& n : names) order << n.text + QString::number(n.id);
  EXPECT_EQ(order, (QStringList{"Ángel6", "ann4", "bob3", "Bob5", "Émile2", "Zed1"}));
}

TEST(NameOrder, QuickOrderIsTheCollatorsOrder) {
  // Accents, case, blanks, tabs, signs and digits, with long shared beginnings, so both the
  // key bytes and the full comparison decide some pairs.
  const QStringList pieces = {"É", "e", "E", "é", " ", "\t", "-", "'", "0", "9", "æ", "ae", "ß", "ss",
                              "Ø", "ö", "ñ", "Zed", "ann", "Ann", ".", "Ł", "ı", "İ", "ǅ", "ﬁ", "fi"};
  // The fixed seed makes the same 3000 texts on every run, so a failing order can be reproduced.
  QRandomGenerator g(3);
  std::vector<QString> texts;
  for (int i = 0; i < 3000; ++i) {
    QString t = i % 3 ? QString("Springfield Library Association ") : QString();
    for (int n = int(g.bounded(6)); n >= 0; --n) t += pieces[g.bounded(int(pieces.size()))];
    texts.push_back(t);
  }
  // The pointers stay valid because texts is not resized after this point.
  std::vector<const QString*> pointers;
  for (const QString& t : texts) pointers.push_back(&t);
  std::vector<int> expected(texts.size());
  std::iota(expected.begin(), expected.end(), 0);
  const QCollator collator = text::nameCollator();
  // stable_sort over indices sets equal texts in their input order, so nameOrder must give the
  // same indices for ties as well.
  std::stable_sort(expected.begin(), expected.end(),
                   [&](int a, int b) { return collator.compare(texts[size_t(a)], texts[size_t(b)]) < 0; });
  EXPECT_EQ(text::nameOrder(pointers), expected);
}
