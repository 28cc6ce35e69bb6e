// SPDX-License-Identifier: GPL-3.0-or-later
// Long lines on the smallest labels, on paper: a sheet of return-address labels and a sheet of
// typed labels keep every word they print inside its own label with its margins, and every
// label that lost a word is named.
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/ReturnAddressActions.h"
#include "labelmaker/TypedLabelJob.h"
#include "printing/PdfPrintDevice.h"
#include "support/FakePlatform.h"
#include "support/PublishedSheets.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kWashington = "1600 Pennsylvania Avenue NW Apt 1204";

// Each label holds `whole` word for word, after the first words of `shortened`, which ends in "…".
void expectEveryLabel(const WordsOnLabels& found, int count, const QStringList& whole, const QString& shortened) {
  ASSERT_EQ(found.outside, QStringList()) << "outside every label's margins";
  ASSERT_EQ(found.labels.size(), size_t(count));
  for (int i = 0; i < count; ++i) {
    const QStringList& words = found.labels[size_t(i)];
    const qsizetype cut = words.indexOf(QRegularExpression(".*…$"));
    ASSERT_GE(cut, 0) << "label " << i + 1;
    EXPECT_TRUE(shortened.startsWith(words.mid(0, cut + 1).join(' ').chopped(1))) << "label " << i + 1;
    EXPECT_EQ(words.mid(cut + 1), whole) << "label " << i + 1;
  }
}

}  // namespace

TEST(ShortenedLabelsPdf, ReturnAndTypedLabelsKeepEveryWordInsideAndNameEachLabelShortened) {
  QTemporaryDir dir;
  {
    // 80 return labels: a word too long for the label even at 6 points; the street still breaks
    // onto a line of its own and keeps its apartment number.
    const QString name = "Featherstonehaughwellingtonshire-Smythe";
    FakePlatform fake;
    fake.printToPdf(dir.filePath("return.pdf"));
    fake.answerMessage(MsgResult::OK);
    fake.answerMessage(MsgResult::No);
    MainFormState s;
    labelmaker::Form_Load(s);
    s.lines = {name, kWashington, "Washington, DC 20500-0001", "", ""};
    LabelWarnings warnings;
    ASSERT_EQ(labelmaker::cmdRetAddress_Click(s, fake, labelmaker::returnAddressSheet(), &warnings).result,
              JobResult::Printed);
    expectEveryLabel(wordsOnLabels(readPdfWords(dir.filePath("return.pdf")), kPublished5167), 80,
                     (kWashington + " Washington, DC 20500-0001").split(' '), name);
    EXPECT_EQ(shortenedLabelsText(warnings.shortened), "Labels 1-80: " + name);
  }
  {
    // 65 typed labels: the other lines keep their places and their size; the street, alone on
    // its line, is set smaller and then shortened at a word.
    FakePlatform fake;
    MainFormState s;
    labelmaker::Form_Load(s);
    labelmaker::chooseSheet(s, "L7651");
    s.lines = {kWashington, "Ann Lee", "Washington, DC 20500", "", ""};
    fake.answerInput("1-65");
    labelmaker::selectLabelStock(s, fake);
    LabelWarnings warnings;
    {
      PdfPrintDevice device(dir.filePath("typed.pdf"));
      ASSERT_EQ(labelmaker::cmdLMStart_Click(s, fake, device, &warnings), JobResult::Printed);
    }
    expectEveryLabel(wordsOnLabels(readPdfWords(dir.filePath("typed.pdf")), kPublishedL7651), 65,
                     QString("Ann Lee Washington, DC 20500").split(' '), kWashington);
    EXPECT_EQ(shortenedLabelsText(warnings.shortened), "Labels 1-65: " + kWashington);
  }
}
