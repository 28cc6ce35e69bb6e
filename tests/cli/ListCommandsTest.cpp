// zentrova list, report and list-labels: the contact list's rows, report and labels from the
// command line, on a real data file.
#include "support/ContactFiles.h"
#include "support/PdfWords.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString run(const QStringList& args, int* code, QString* err = nullptr) {
  return runProgram(ZENTROVA_BINARY, args, code, err);
}

struct ListCommands : ::testing::Test {
  QTemporaryDir dir;
  QString data = dir.filePath("Friends.DAT");
  QString pdf = dir.filePath("out.pdf");
  void SetUp() override {
    writeBytes(data, recordBytes("Zed", "Smith") + recordBytes("Émile", "Zola") + recordBytes("ann", "Goldsmith"));
  }
  QStringList words(int page) { return wordsOnPage(pdf, page); }
};

}  // namespace

TEST_F(ListCommands, ListPrintsTheWindowsRowsAndTheCount) {
  int code = -1;
  const QStringList all = run({"list", data}, &code).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(all.size(), 4);
  EXPECT_EQ(all[0].section('\t', 0, 0).trimmed(), "ann Goldsmith");
  EXPECT_EQ(all[0].count('\t'), 6);
  EXPECT_EQ(all[1].section('\t', 0, 0).trimmed(), "Émile Zola");
  EXPECT_EQ(all[3], "Contacts Found = 3");

  const QStringList found = run({"list", data, "--search", "last", "SMI", "--sort", "last"}, &code).split('\n');
  ASSERT_EQ(code, 0);
  EXPECT_EQ(found[0].section('\t', 0, 0).trimmed(), "Goldsmith, ann");
  EXPECT_EQ(found[1].section('\t', 0, 0).trimmed(), "Smith, Zed");
  EXPECT_EQ(found[2], "Contacts Found = 2");

  QString err;
  run({"list", data, "--search", "street", "x"}, &code, &err);
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(err.contains("unknown search field street")) << err.toStdString();
}

TEST_F(ListCommands, ReportAndLabelsPrintTheListedContacts) {
  int code = -1;
  run({"report", data, "--search", "first", "e", "--copies", "2", "--pdf", pdf}, &code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(readPdfWords(pdf).pages.size(), 2u);
  for (int page : {0, 1}) {
    const QStringList w = words(page);
    EXPECT_TRUE(w.contains("Friends") && w.contains("Zed") && w.contains("Émile")) << w.join(' ').toStdString();
    EXPECT_FALSE(w.contains("ann"));
  }

  run({"list-labels", data, "--sort", "last", "--pdf", pdf}, &code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(words(0), (QStringList{"ann", "Goldsmith", "Zed", "Smith", "Émile", "Zola", ",", ",", ","}));

  QString err;
  run({"list-labels", data, "--search", "city", "Paris", "--pdf", pdf}, &code, &err);
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Empty list, no labels to print.")) << err.toStdString();
}
