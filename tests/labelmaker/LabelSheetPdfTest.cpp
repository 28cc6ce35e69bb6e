// SPDX-License-Identifier: GPL-3.0-or-later
// Print fidelity on paper: on every sheet of the table, every label receives its five typed
// lines inside its own rectangle, measured on the PDF the program writes (poppler's word
// boxes). The rectangles come from the makers' published dimensions, typed here afresh, not
// from the program's catalogue.
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/TypedLabelJob.h"
#include "printing/PdfPrintDevice.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"
#include "support/PublishedSheets.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const PublishedSheet kSheets[] = {kPublished5160, kPublished5163, kPublishedL7160, kPublishedL7163};

}  // namespace

TEST(LabelSheetPdf, EveryWordLiesInsideItsOwnLabelOnEverySheet) {
  const std::array<QString, 5> lines{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Mary-Ann Featherstonehaugh",
                                     "Springfield, IL  62701-0001", "Apt 4", "USA"};
  const QStringList words = QStringList(lines.begin(), lines.end()).join(' ').split(' ', Qt::SkipEmptyParts);
  QTemporaryDir dir;
  for (const PublishedSheet& p : kSheets)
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
      std::vector<QStringList> found(static_cast<size_t>(count));
      for (const PdfWord& w : pdf.words) {
        const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
        int placed = -1;
        for (int i = 0; i < count; ++i)
          if (withinMargins(p.label(i)).contains(box)) placed = i;
        ASSERT_GE(placed, 0) << "\"" << w.text.toStdString() << "\" at " << w.xMin << "," << w.yMin << "-" << w.xMax
                             << "," << w.yMax << " lies outside every label's margins";
        found[size_t(placed)] << w.text;
      }
      for (int i = 0; i < count; ++i) EXPECT_EQ(found[size_t(i)], words) << "label position " << i + 1;
    }
}
