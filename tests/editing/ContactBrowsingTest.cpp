// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ContactFiles.h"
#include "contacts/ContactFile.h"
#include "editing/ContactBrowsing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FindList, AlphabeticalIgnoringCaseWithTiesInFileOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.DAT");
  writeBytes(path, recordBytes("bob", "Ray") + recordBytes("Ann", "Lee") + recordBytes("Bob", "Ray") +
                       recordBytes("", "Solo"));
  auto file = ContactFile::openForReading(path);
  const auto entries = findListEntries(*file);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].text, "  Solo");
  EXPECT_EQ(entries[0].record, 4);
  EXPECT_EQ(entries[1].text, "Ann  Lee");
  EXPECT_EQ(entries[2].record, 1);  // "bob  Ray" and "Bob  Ray" keep their file order
  EXPECT_EQ(entries[3].record, 3);
}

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

TEST(FindList, AccentedNamesSortInTheUsersLanguage) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.DAT");
  writeBytes(path, recordBytes("Zed", "Young") + recordBytes("Émile", "Zola"));
  auto file = ContactFile::openForReading(path);
  const auto entries = findListEntries(*file);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].record, 2);
}
