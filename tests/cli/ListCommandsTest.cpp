// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova list, report and list-labels: the contact list's rows, report and labels from the
// command line, on a real data file.
#include "support/ContactFiles.h"
#include "support/CommandTest.h"

#include <QFile>

namespace {

struct ListCommands : CommandTest {
  QString data = dir.filePath("Friends.DAT");
  void SetUp() override {
    writeBytes(data, recordBytes("Zed", "Smith") + recordBytes("Émile", "Zola") + recordBytes("ann", "Goldsmith"));
  }
};

}  // namespace

TEST_F(ListCommands, ListPrintsTheWindowsRowsAndTheCount) {
  const QStringList all = run({"list", data}).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(all.size(), 4);
  EXPECT_EQ(all[0].section('\t', 0, 0).trimmed(), "ann Goldsmith");
  EXPECT_EQ(all[0].count('\t'), 6);
  EXPECT_EQ(all[1].section('\t', 0, 0).trimmed(), "Émile Zola");
  EXPECT_EQ(all[3], "Contacts Found = 3");

  const QStringList found = run({"list", data, "--search", "last", "SMI", "--sort", "last"}).split('\n');
  ASSERT_EQ(code, 0);
  EXPECT_EQ(found[0].section('\t', 0, 0).trimmed(), "Goldsmith, ann");
  EXPECT_EQ(found[1].section('\t', 0, 0).trimmed(), "Smith, Zed");
  EXPECT_EQ(found[2], "Contacts Found = 2");

  run({"list", data, "--search", "street", "x"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("unknown search field street")) << err.toStdString();
}

TEST_F(ListCommands, ReportAndLabelsPrintTheListedContacts) {
  run({"report", data, "--search", "first", "e", "--copies", "2", "--pdf", pdf});
  ASSERT_EQ(code, 0);
  ASSERT_EQ(readPdfWords(pdf).pages.size(), 2u);
  for (int page : {0, 1}) {
    const QStringList w = words(page);
    EXPECT_TRUE(w.contains("Friends") && w.contains("Zed") && w.contains("Émile")) << w.join(' ').toStdString();
    EXPECT_FALSE(w.contains("ann"));
  }

  run({"list-labels", data, "--sort", "last", "--pdf", pdf});
  ASSERT_EQ(code, 0);
  EXPECT_EQ(words(0), (QStringList{"ann", "Goldsmith", "Zed", "Smith", "Émile", "Zola", ",", ",", ","}));

  run({"list-labels", data, "--search", "city", "Paris", "--pdf", pdf});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Empty list, no labels to print.")) << err.toStdString();
}
