// SPDX-License-Identifier: GPL-3.0-or-later
// Print fidelity on paper: on every built-in sheet, every label receives its five typed lines
// inside its own rectangle and its margins, measured on the PDF the program writes (poppler's
// word boxes). The rectangles come from the makers' published dimensions, typed here afresh,
// not from the program's catalogue.
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/TypedLabelJob.h"
#include "printing/PdfPrintDevice.h"
#include "printing/SheetCatalogue.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"
#include "support/PublishedSheets.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const PublishedSheet* publishedRow(const QString& name) {
  for (const PublishedSheet& p : kPublishedSheets)
    if (name == QLatin1String(p.name)) return &p;
  return nullptr;
}

}  // namespace

TEST(LabelSheetPdf, EveryWordLiesInsideItsOwnLabelOnEverySheet) {
  const std::array<QString, 5> lines{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Mary-Ann Featherstonehaugh",
                                     "Springfield, IL  62701", "Apt 4", "USA"};
  QStringList words = QStringList(lines.begin(), lines.end()).join(' ').split(' ', Qt::SkipEmptyParts);
  words.sort();
  QTemporaryDir dir;
  for (const LabelSheet& sheet : builtInSheets()) {
    const PublishedSheet* row = publishedRow(sheet.name);
    ASSERT_TRUE(row) << sheet.name.toStdString() << " has no row of published sizes here";
    const PublishedSheet& p = *row;
    for (const bool centred : {false, true}) {
      SCOPED_TRACE(std::string(p.name) + (centred ? " centred" : " left-justified"));
      const int count = p.count();
      MainFormState s;
      FakePlatform fake;
      labelmaker::Form_Load(s);
      labelmaker::chooseSheet(s, p.name);
      s.lines = lines;
      if (centred) labelmaker::selectCentered(s);
      fake.answerInput(QString("1-%1").arg(count));
      labelmaker::selectLabelStock(s, fake);
      EXPECT_TRUE(fake.inputs.at(0).prompt.contains(QString("between 1 and %1]").arg(count)));
      const QString pdfPath = dir.filePath(QString("%1-%2.pdf").arg(p.name).arg(centred));
      {
        PdfPrintDevice device(pdfPath);
        ASSERT_EQ(labelmaker::cmdLMStart_Click(s, fake, device), JobResult::Printed);
      }
      const PdfContent pdf = readPdfWords(pdfPath);
      ASSERT_EQ(pdf.pages.size(), 1u);
      EXPECT_NEAR(pdf.pages[0].width, p.paperWidth, 0.5);
      EXPECT_NEAR(pdf.pages[0].height, p.paperHeight, 0.5);
      const WordsOnLabels found = wordsOnLabels(pdf, p);
      EXPECT_EQ(found.outside, QStringList()) << "outside every label's margins";
      for (int i = 0; i < count; ++i) {
        // A line set smaller is a text of its own on the page: words in any order.
        QStringList onLabel = found.labels[size_t(i)];
        onLabel.sort();
        EXPECT_EQ(onLabel.join(' ').toStdString(), words.join(' ').toStdString()) << "label position " << i + 1;
      }
    }
  }
}
