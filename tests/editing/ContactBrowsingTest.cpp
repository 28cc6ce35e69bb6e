// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ContactFiles.h"
#include "contacts/ContactFile.h"
#include "editing/ContactBrowsing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Entries come back sorted by their display text with case ignored, and each carries its 1-based
// record number. Equal texts keep their file order. An empty part adds no extra blank, and a
// middle initial sits between the first and last names.
TEST(FindList, AlphabeticalIgnoringCaseWithTiesInFileOrderAndOneBlankBetweenParts) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.DAT");
  ContactFields zed = person("Zed", "Young");
  zed[MiddleInit] = "A";
  // Five records: 1 "bob Ray", 2 "Ann Lee", 3 "Bob Ray", 4 with an empty first name, and 5 with a
  // middle initial. Record 4 must read "Solo", not " Solo".
  writeBytes(path, recordBytes("bob", "Ray") + recordBytes("Ann", "Lee") + recordBytes("Bob", "Ray") +
                       recordBytes("", "Solo") + ContactRecord::fromFields(zed, true).bytes());
  auto file = ContactFile::openForReading(path);
  const auto entries = findListEntries(*file);
  QStringList texts;
  std::vector<int> records;
  for (const FindEntry& e : entries) {
    texts << e.text;
    records.push_back(e.record);
  }
  EXPECT_EQ(texts, (QStringList{"Ann Lee", "bob Ray", "Bob Ray", "Solo", "Zed A Young"}));
  EXPECT_EQ(records, (std::vector<int>{2, 1, 3, 4, 5}));  // the two Bob Rays keep their file order
}

// arrowStep takes the arrow, the record shown now (0 for none) and the record count. It gives a
// target record and, at an end, a message and title. A target of 0 together with a message means
// stay where you are.
TEST(ArrowButtons, StepsAndTheirEnds) {
  EXPECT_EQ(arrowStep(Arrow::First, 3, 5).target, 1);
  EXPECT_EQ(arrowStep(Arrow::Last, 0, 5).target, 5);
  EXPECT_EQ(arrowStep(Arrow::Next, 0, 5).target, 1);
  EXPECT_EQ(arrowStep(Arrow::Next, 5, 5).message, "End of file.");
  EXPECT_EQ(arrowStep(Arrow::Next, 5, 5).target, 0);
  EXPECT_EQ(arrowStep(Arrow::Previous, 1, 5).message, "Beginning of file.");
  EXPECT_EQ(arrowStep(Arrow::Previous, 1, 5).title, "Start of file reached");
  // Past the end of a file that shrank: Previous lands on the last record.
  EXPECT_EQ(arrowStep(Arrow::Previous, 9, 5).target, 5);
  // An empty file: First and Last have nowhere to go and say nothing.
  EXPECT_EQ(arrowStep(Arrow::First, 0, 0).target, 0);
  EXPECT_EQ(arrowStep(Arrow::Last, 0, 0).target, 0);
  EXPECT_TRUE(arrowStep(Arrow::Last, 0, 0).message.isEmpty());
}

// Under the user's language, É sorts with E and so before Z. A plain code-unit comparison would
// put "Émile Zola" after "Zed Young", because É (U+00C9) is greater than Z.
TEST(FindList, AccentedNamesSortInTheUsersLanguage) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.DAT");
  writeBytes(path, recordBytes("Zed", "Young") + recordBytes("Émile", "Zola"));
  auto file = ContactFile::openForReading(path);
  const auto entries = findListEntries(*file);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].record, 2);
}
