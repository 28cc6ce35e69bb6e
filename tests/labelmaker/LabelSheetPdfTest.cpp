// Print fidelity on paper: every label of a 30-up sheet receives its text inside its own
// rectangle, measured on the PDF the program writes (poppler's word boxes), not on the
// program's arithmetic. Sheet: letter, labels 2 5/8 in x 1 in, three across at 2 3/4 in
// pitch from 3/16 in, ten down at 1 in pitch from 1/2 in.
#include "labelmaker/LabelMakerActions.h"
#include "printing/PdfPrintDevice.h"
#include "labelmaker/TypedLabelJob.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"

#include <QRectF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::vector<QRectF> avery5160() {
  std::vector<QRectF> labels;
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 3; ++col)
      labels.emplace_back((3.0 / 16 + col * 2.75) * 72, (0.5 + row) * 72, 2.625 * 72, 1.0 * 72);
  return labels;
}

PdfContent printSheet(const QString& pdf, bool centered, const std::array<QString, 5>& lines) {
  MainFormState s;
  FakePlatform fake;
  labelmaker::Form_Load(s);
  s.lines = lines;
  if (centered) labelmaker::selectCentered(s);
  fake.answerInput("1-30");
  labelmaker::selectLabelStock(s, fake);
  {
    PdfPrintDevice device(pdf);
    EXPECT_EQ(labelmaker::cmdLMStart_Click(s, fake, device), JobResult::Printed);
  }
  return readPdfWords(pdf);
}

void expectEveryLabelHoldsItsWords(const PdfContent& pdf, const QStringList& expectedWords) {
  ASSERT_EQ(pdf.pages.size(), 1u);
  EXPECT_NEAR(pdf.pages[0].width, 612, 0.5);
  EXPECT_NEAR(pdf.pages[0].height, 792, 0.5);
  const auto labels = avery5160();
  std::vector<QStringList> found(labels.size());
  for (const PdfWord& w : pdf.words) {
    const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
    bool placed = false;
    for (size_t i = 0; i < labels.size(); ++i) {
      if (labels[i].contains(box)) {
        found[i] << w.text;
        placed = true;
      }
    }
    EXPECT_TRUE(placed) << "word \"" << w.text.toStdString() << "\" at " << w.xMin << "," << w.yMin << "-"
                        << w.xMax << "," << w.yMax << " lies outside every label";
  }
  for (size_t i = 0; i < labels.size(); ++i)
    EXPECT_EQ(found[i], expectedWords) << "label position " << i + 1;
}

}  // namespace

TEST(LabelSheetPdf, LeftJustifiedTextStaysInsideEveryLabel) {
  QTemporaryDir dir;
  const auto pdf = printSheet(dir.filePath("left.pdf"), false,
                              {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Mary-Ann Featherstonehaugh", "12345 Longwood Boulevard Q",
                               "", ""});
  expectEveryLabelHoldsItsWords(pdf, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Mary-Ann", "Featherstonehaugh", "12345",
                                      "Longwood", "Boulevard", "Q"});
}

TEST(LabelSheetPdf, CenteredTextStaysInsideEveryLabel) {
  QTemporaryDir dir;
  const auto pdf = printSheet(dir.filePath("centered.pdf"), true,
                              {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Apt 4", "Springfield, IL  62701-0001", "", ""});
  expectEveryLabelHoldsItsWords(pdf, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Apt", "4", "Springfield,", "IL",
                                      "62701-0001"});
}

TEST(LabelSheetPdf, FiveLinesOfALabelStayInsideIt) {
  QTemporaryDir dir;
  const auto pdf = printSheet(dir.filePath("five.pdf"), false, {"L1", "L2", "L3", "L4", "L5"});
  expectEveryLabelHoldsItsWords(pdf, {"L1", "L2", "L3", "L4", "L5"});
}
