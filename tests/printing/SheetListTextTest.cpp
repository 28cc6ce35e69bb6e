// SPDX-License-Identifier: GPL-3.0-or-later
// The documents list the built-in sheets as the catalogue has them: the README by hand, checked
// here; the manual's table is made from the catalogue at build.
#include "printing/SheetCatalogue.h"
#include "printing/SheetListText.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(SheetListText, TheReadmeListsEveryBuiltInSheetAsTheCatalogueHasIt) {
  const QString sentence = builtInSheetsSentence();
  const QString table = builtInSheetsTable();
  for (const LabelSheet& sheet : builtInSheets()) {
    const QRegularExpression name("\\b" + sheet.name + "\\b");
    EXPECT_EQ(sentence.count(name), 1) << sheet.name.toStdString();
    EXPECT_EQ(table.count(name), 1) << sheet.name.toStdString();
  }

  QFile readme(ZENTROVA_SOURCE_DIR "/README.md");
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(readme.readAll()).simplified().contains(sentence))
      << "README.md should list: " << sentence.toStdString();
}
