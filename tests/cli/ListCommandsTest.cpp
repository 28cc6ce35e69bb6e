// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova list, report and list-labels: the contact list's rows, report and labels from the
// command line, on a real data file.
#include "support/ContactFiles.h"
#include "support/CommandTest.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QRectF>
#include <QRegularExpression>

namespace {

struct ListCommands : CommandTest {
  QString data = dir.filePath("Friends.DAT");
  void SetUp() override {
    // Three records in this order; the lowercase "ann" and the accented "Émile" test how names are
    // ordered and matched.
    writeBytes(data, recordBytes("Zed", "Smith") + recordBytes("Émile", "Zola") + recordBytes("ann", "Goldsmith"));
  }
};

}  // namespace

TEST_F(ListCommands, ListPrintsTheWindowsRowsAndTheCount) {
  // Three contact rows plus the count line; SkipEmptyParts drops the empty piece after the last
  // newline.
  const QStringList all = run({"list", data}).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(all.size(), 4);
  // Lowercase "ann" comes first and "Émile" before the third row, so neither case nor the accent
  // pushes a name to the end.
  EXPECT_EQ(all[0].section('\t', 0, 0).trimmed(), "ann Goldsmith");
  // Six tabs, so each row has seven columns.
  EXPECT_EQ(all[0].count('\t'), 6);
  EXPECT_EQ(all[1].section('\t', 0, 0).trimmed(), "Émile Zola");
  EXPECT_EQ(all[3], "Contacts Found = 3");

  // "SMI" matches inside both Smith and Goldsmith whatever the case, and the last-name sort shows
  // names as "Last, First".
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
  // "e" matches Zed and Émile but not ann; two copies give two pages, each naming the Friends
  // file.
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
  // Labels come in last-name order; the three commas are one per label, from each contact's empty
  // city and state.
  EXPECT_EQ(words(0), (QStringList{"ann", "Goldsmith", "Zed", "Smith", "Émile", "Zola", ",", ",", ","}));

  // No contact has Paris as their city, so there is nothing to print: exit 2.
  run({"list-labels", data, "--search", "city", "Paris", "--pdf", pdf});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Empty list, no labels to print.")) << err.toStdString();
}

TEST_F(ListCommands, ReportAndLabelsPrintOnTheChosenSheetOrTheLocales) {
  // The German locale holds for the whole test and is restored when the scope ends.
  const ScopedEnv german("LC_ALL", "de_DE.UTF-8");
  auto print = [&](const char* command) {
    run({command, data, "--pdf", pdf});
    EXPECT_EQ(code, 0) << err.toStdString();
    return readPdfWords(pdf);
  };
  auto report = [&] { return print("report"); };
  // No sheet chosen yet: labels on L7160 and the report on A4 (landscape) for a German
  // locale, dated as it writes dates.
  const PdfContent labels = print("list-labels");
  ASSERT_EQ(labels.pages.size(), 1u);
  // 595 pt is the width of an A4 sheet; the report's 842 by 595 pt is the same sheet turned.
  EXPECT_NEAR(labels.pages[0].width, 595, 1);
  const PdfContent a4 = report();
  ASSERT_EQ(a4.pages.size(), 1u);
  EXPECT_NEAR(a4.pages[0].width, 842, 1);
  EXPECT_NEAR(a4.pages[0].height, 595, 1);
  // Exactly one word has the two-digit dd.mm.yy form.
  EXPECT_EQ(words(0).filter(QRegularExpression(R"(^\d\d\.\d\d\.\d\d$)")).size(), 1) << words(0).join(' ').toStdString();

  // The sheet chosen in the window stands: a Letter sheet gives a Letter report.
  QDir().mkpath(dir.filePath("config/Zentrova"));
  // LabelSheet=5163 in the settings file stands for the sheet chosen in the window.
  writeBytes(dir.filePath("config/Zentrova/Zentrova.conf"), "[Settings]\nLabelSheet=5163\n");
  const PdfContent letter = report();
  ASSERT_EQ(letter.pages.size(), 1u);
  EXPECT_NEAR(letter.pages[0].width, 792, 1);
  EXPECT_NEAR(letter.pages[0].height, 612, 1);
  const PdfContent shipping = print("list-labels");
  ASSERT_EQ(shipping.pages.size(), 1u);
  // 612 pt is the width of a Letter sheet.
  EXPECT_NEAR(shipping.pages[0].width, 612, 1);
}

TEST_F(ListCommands, ListEnvelopesAndLabelsFromAStartPosition) {
  // Envelopes need --size before anything else is checked.
  run({"list-envelopes", data, "--pdf", pdf});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("--size")) << err.toStdString();
  // --return-address needs one saved in the settings, and none is saved yet.
  run({"list-envelopes", data, "--size", "1", "--return-address", "--pdf", pdf});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("no return address is saved")) << err.toStdString();

  QDir().mkpath(dir.filePath("config/Zentrova"));
  // The \n in the quoted value splits the return address into two lines.
  writeBytes(dir.filePath("config/Zentrova/Zentrova.conf"), "[Settings]\nReturnAddress=\"Ann Sender\\nPO Box 77\"\n");
  run({"list-envelopes", data, "--sort", "last", "--size", "1", "--return-address", "--pdf", pdf});
  ASSERT_EQ(code, 0) << err.toStdString();
  const PdfContent envelopes = readPdfWords(pdf);
  // One envelope page per contact, each 684 pt wide.
  ASSERT_EQ(envelopes.pages.size(), 3u);
  EXPECT_NEAR(envelopes.pages[0].width, 684, 1);
  // The return address comes first, then the first addressee in last-name order, Goldsmith's
  // "ann".
  EXPECT_EQ(words(0).mid(0, 6), (QStringList{"Ann", "Sender", "PO", "Box", "77", "ann"}));

  // Label 5 of the 30-up sheet is the middle one of the second row.
  run({"list-labels", data, "--sheet", "5160", "--start", "5", "--pdf", pdf});
  ASSERT_EQ(code, 0) << err.toStdString();
  const PdfContent labels = readPdfWords(pdf);
  ASSERT_FALSE(labels.words.empty());
  const auto first = std::find_if(labels.words.begin(), labels.words.end(), [](const PdfWord& w) { return w.text == "ann"; });
  ASSERT_NE(first, labels.words.end());
  // Label 5 spans x 211.5 to 400.5 pt and y 108 to 180 pt, and the word "ann" must start inside
  // that box.
  EXPECT_TRUE(QRectF(2.9375 * 72, 1.5 * 72, 2.625 * 72, 72).contains(QPointF(first->xMin, first->yMin)))
      << first->xMin << "," << first->yMin;
  // A 30-label sheet has no position 31.
  run({"list-labels", data, "--sheet", "5160", "--start", "31", "--pdf", pdf});
  EXPECT_EQ(code, 2);
}
