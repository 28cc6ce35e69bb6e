// SPDX-License-Identifier: GPL-3.0-or-later
// The Print command on an envelope: margins from the size list, landscape or portrait type,
// bold, and the printer models that take envelopes on the #10 paper size.
#include "labelmaker/EnvelopeActions.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/TypedLabelJob.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace {

// EnvelopeJob loads the form, types a five-line address with an empty fourth line, selects
// Envelope, and then picks a size by its zero-based index. A negative index picks nothing and
// leaves EnvSize at 0. Picking size i stores EnvSize i + 1.
struct EnvelopeJob {
  FakePlatform fake;
  MainFormState s;

  explicit EnvelopeJob(int sizeIndex = 0) {
    labelmaker::Form_Load(s);
    s.lines = {"John Smith", "12 Main Street", "Springfield, IL 62704", "", "USA"};
    labelmaker::selectEnvelope(s);
    if (sizeIndex >= 0) labelmaker::cboLMEnvelope_Click(s, sizeIndex);
  }
  bool print() {
    auto device = fake.printDevice();
    return labelmaker::cmdLMStart_Click(s, fake, *device) == JobResult::Printed;
  }
  // Every line of a document, pages run together, as the printer received them.
  std::vector<PrintedLine> lines(int document = 0) const {
    std::vector<PrintedLine> out;
    for (const auto& page : fake.surface.documents().at(document).pages)
      out.insert(out.end(), page.lines.begin(), page.lines.end());
    return out;
  }
  // Blank lines before the first text of a document.
  int blanksBeforeText(int document = 0) const {
    int n = 0;
    for (const auto& line : lines(document)) {
      if (!line.runs.empty()) break;
      ++n;
    }
    return n;
  }
};

}  // namespace

// Size 0 gives margins 38 and 33. Thirty-four blank lines come first, then five address lines, 39
// in all; the empty fourth line is still printed without runs, so the later lines keep their
// places.
TEST(EnvelopePrint, Number10InLandscapeStartsAtColumn38After34Lines) {
  EnvelopeJob job(0);
  ASSERT_TRUE(job.print());
  const auto& docs = job.fake.surface.documents();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_TRUE(docs[0].finished);
  EXPECT_EQ(docs[0].orientation, paper::Landscape);
  EXPECT_EQ(docs[0].paperSize, paper::Letter);
  EXPECT_EQ(job.blanksBeforeText(), 1 + 33) << job.fake.surface.dump().toStdString();
  const auto lines = job.lines();
  ASSERT_EQ(lines.size(), 34u + 5u);
  const QStringList expected = {"John Smith", "12 Main Street", "Springfield, IL 62704", "", "USA"};
  for (int i = 0; i < 5; ++i) {
    const PrintedLine& line = lines[34 + i];
    EXPECT_EQ(line.fontName, "Courier New");
    EXPECT_EQ(line.fontSize, 12);
    EXPECT_FALSE(line.bold);
    if (expected[i].isEmpty()) {
      EXPECT_TRUE(line.runs.empty());
    } else {
      ASSERT_EQ(line.runs.size(), 1u);
      EXPECT_EQ(line.runs[0].column, 38);
      EXPECT_EQ(line.runs[0].text, expected[i]);
    }
  }
  EXPECT_EQ(job.s.LabelCount, 1);
}

// A device name that matches a special model selects the Envelope10 paper size. Bold takes one
// line off the top margin and the model takes two more: 1 + 33 - 1 - 2 = 31 blanks, so the name is
// at index 31.
TEST(EnvelopePrint, BoldOnSpecialModelPrintsAfter31BlankLinesOnPaperSize20) {
  EnvelopeJob job(0);
  job.fake.surface.setDeviceName("HP DeskJet 640C/642C/648C on usb0");
  job.s.chkBold = true;
  ASSERT_TRUE(job.print());
  const auto& doc = job.fake.surface.documents().at(0);
  EXPECT_EQ(doc.paperSize, paper::Envelope10);
  EXPECT_EQ(doc.orientation, paper::Landscape);
  EXPECT_EQ(job.blanksBeforeText(), 1 + 33 - 1 - 2);
  const PrintedLine first = job.lines().at(31);
  ASSERT_EQ(first.runs.size(), 1u);
  EXPECT_EQ(first.runs[0].column, 38);
  EXPECT_EQ(first.runs[0].text, "John Smith");
  EXPECT_TRUE(first.bold);
  EXPECT_EQ(first.fontSize, 12);
}

TEST(EnvelopePrint, OfficejetProLowersTheAddressTwoLinesWithoutBold) {
  // On the Officejet Pro, size 2 gives 1 + 32 - 2 = 31 blank lines, with the address at column 20
  // and not bold because chkBold is left unset.
  EnvelopeJob job(2);  // #A2: 20 and 32 on picking
  job.fake.surface.setDeviceName("Officejet Pro 8600");
  ASSERT_TRUE(job.print());
  EXPECT_EQ(job.fake.surface.documents().at(0).paperSize, paper::Envelope10);
  EXPECT_EQ(job.blanksBeforeText(), 1 + 32 - 2);
  EXPECT_FALSE(job.lines().at(31).bold);
  EXPECT_EQ(job.lines().at(31).runs.at(0).column, 20);
}

TEST(EnvelopePrint, ModelNamesMatchOnlyWithTheirExactCase) {
  // The lower-case spelling of a special model's name is not matched, so the job keeps Letter
  // paper and the full 1 + 33 blank lines.
  EnvelopeJob job(0);
  job.fake.surface.setDeviceName("officejet pro 8600");
  ASSERT_TRUE(job.print());
  EXPECT_EQ(job.fake.surface.documents().at(0).paperSize, paper::Letter);
  EXPECT_EQ(job.blanksBeforeText(), 1 + 33);
}

TEST(EnvelopePrint, BoldAloneLowersTheTopMarginByOne) {
  // Bold without a special model takes just one line off: 1 + 25 - 1 = 25 blanks, with the first
  // bold line at index 25 and column 36.
  EnvelopeJob job(5);  // #A10: 36 and 25 on picking
  job.s.chkBold = true;
  ASSERT_TRUE(job.print());
  EXPECT_EQ(job.blanksBeforeText(), 1 + 25 - 1);
  EXPECT_TRUE(job.lines().at(25).bold);
  EXPECT_EQ(job.lines().at(25).runs.at(0).column, 36);
}

// In portrait the margins become 2 and 3, so four blank lines come before the 10-point address at
// index 4 and column 2.
TEST(EnvelopePrint, PortraitPrintsTenPointOnAPortraitPage) {
  EnvelopeJob job(1);
  labelmaker::selectPortrait(job.s);  // resets the margins to 2 and 3
  ASSERT_TRUE(job.print());
  const auto& doc = job.fake.surface.documents().at(0);
  EXPECT_EQ(doc.orientation, paper::Portrait);
  EXPECT_EQ(job.blanksBeforeText(), 1 + 3);
  EXPECT_EQ(job.lines().at(4).fontSize, 10);
  EXPECT_EQ(job.lines().at(4).runs.at(0).column, 2);
}

// Size 6 fills both margin boxes with 30, and the typed values are then used as they stand: 12 top
// lines give 13 blanks, so the text is at index 13.
TEST(EnvelopePrint, CustomSizeUsesTheMarginsAsTyped) {
  EnvelopeJob job(6);
  EXPECT_EQ(job.s.txtLMLeftPad, "30");
  EXPECT_EQ(job.s.txtLMToppad, "30");
  job.s.txtLMLeftPad = "41.5";  // half to even: 42
  job.s.txtLMToppad = "12";
  ASSERT_TRUE(job.print());
  EXPECT_EQ(job.blanksBeforeText(), 1 + 12);
  EXPECT_EQ(job.lines().at(13).runs.at(0).column, 42);
}

// Centring adds its spaces to the left margin of 38 rather than starting from column 1.
TEST(EnvelopePrint, CenteredLinesGetTheirSpacesAfterTheLeftMargin) {
  EnvelopeJob job(0);
  labelmaker::selectCentered(job.s);
  ASSERT_TRUE(job.print());
  // "John Smith" has 10 characters: 15 - 5 = 10 spaces after column 38.
  EXPECT_EQ(job.lines().at(34).runs.at(0).column, 48);
  // 21 characters: 15 - 10.5 = 4.5, rounded half to even: 4.
  EXPECT_EQ(job.lines().at(36).runs.at(0).column, 42);
}

// Two copies give two finished documents. With size 3 each one repeats the 1 + 30 blank lines
// before the address.
TEST(EnvelopePrint, EachCopyIsAnEnvelopeOfItsOwn) {
  EnvelopeJob job(3);
  job.fake.answerPrint(2);
  ASSERT_TRUE(job.print());
  ASSERT_EQ(job.fake.surface.finishedDocuments(), 2);
  EXPECT_EQ(job.blanksBeforeText(0), 1 + 30);
  EXPECT_EQ(job.blanksBeforeText(1), 1 + 30);
}

// With no size picked, the job beeps and shows the size message, and returns before any print
// dialog or document.
TEST(EnvelopePrint, NoSizePickedBeepsAndAsksForOne) {
  EnvelopeJob job(-1);
  EXPECT_EQ(job.s.EnvSize, 0);
  EXPECT_FALSE(job.print());
  ASSERT_EQ(job.fake.messages.size(), 1u);
  EXPECT_EQ(job.fake.messages[0].text, "Select Envelope size");
  EXPECT_EQ(job.fake.messages[0].title, "Envelope Size");
  EXPECT_EQ(job.fake.messages[0].icon(), mb::Exclamation);
  EXPECT_EQ(job.fake.beeps, 1);
  EXPECT_TRUE(job.fake.printDialogs.empty());
  EXPECT_TRUE(job.fake.surface.documents().empty());
}

// A custom top margin of 40000 lines fails the job with the printer message, and no document is
// finished.
TEST(EnvelopePrint, OverlongMarginIsAPrinterProblem) {
  EnvelopeJob job(6);
  job.s.txtLMToppad = "40000";
  EXPECT_FALSE(job.print());
  ASSERT_EQ(job.fake.messages.size(), 1u);
  EXPECT_EQ(job.fake.messages[0].text, "A printer problem exists.  Check printer.");
  EXPECT_EQ(job.fake.messages[0].title, "Printer error");
  EXPECT_EQ(job.fake.surface.finishedDocuments(), 0);
}

TEST(EnvelopeSizes, PickingASizeWritesTheFirstPairAndShowsBold) {
  const int left[7] = {38, 23, 20, 28, 30, 36, 30};
  const int top[7] = {33, 32, 32, 30, 30, 25, 30};
  for (int i = 0; i < 7; ++i) {
    EnvelopeJob job(i);
    EXPECT_EQ(job.s.txtLMLeftPad, QString::number(left[i])) << i;
    EXPECT_EQ(job.s.txtLMToppad, QString::number(top[i])) << i;
    EXPECT_EQ(job.s.EnvSize, i + 1);
    EXPECT_TRUE(job.s.chkBoldVisible);
    EXPECT_EQ(job.s.focusLine, 1);
  }
}

// Selecting Envelope again with a size already picked writes a second margin pair, sets landscape
// and hides the size label. Size 0 has 38 and 33 in both pairs.
TEST(EnvelopeSizes, ClickingEnvelopeWithASizePickedWritesTheSecondPair) {
  const int left[7] = {38, 28, 24, 34, 36, 44, 36};
  const int top[7] = {33, 39, 37, 36, 36, 30, 36};
  for (int i = 0; i < 7; ++i) {
    EnvelopeJob job(i);
    labelmaker::selectEnvelope(job.s);
    EXPECT_EQ(job.s.txtLMLeftPad, QString::number(left[i])) << i;
    EXPECT_EQ(job.s.txtLMToppad, QString::number(top[i])) << i;
    EXPECT_TRUE(job.s.optLandscape);
    EXPECT_FALSE(job.s.lblLMEnvSizeVisible);
  }
}

// Without a size, the margins stay as they are: the left one as typed and the top one at
// Form_Load's 3. The size list is shown and landscape is chosen.
TEST(EnvelopeSizes, ClickingEnvelopeWithNothingPickedKeepsTheMargins) {
  MainFormState s;
  labelmaker::Form_Load(s);
  s.txtLMLeftPad = "7";
  labelmaker::selectEnvelope(s);
  EXPECT_EQ(s.EnvSize, 0);
  EXPECT_EQ(s.txtLMLeftPad, "7");
  EXPECT_EQ(s.txtLMToppad, "3");
  EXPECT_TRUE(s.cboLMEnvelopeVisible);
  EXPECT_TRUE(s.optLandscape);
  EXPECT_FALSE(s.optPortrait);
}

// After an envelope on a special model, the next label-stock job goes back to Letter in portrait,
// so the Envelope10 size does not carry over.
TEST(EnvelopePrint, LabelStockAfterAnEnvelopeGoesBackToLetterOnSpecialModels) {
  EnvelopeJob job(0);
  job.fake.surface.setDeviceName("HP DeskJet 640C/642C/648C");
  ASSERT_TRUE(job.print());
  job.fake.answerInput("4");
  labelmaker::selectLabelStock(job.s, job.fake);
  ASSERT_TRUE(job.print());
  const auto& docs = job.fake.surface.documents();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0].paperSize, paper::Envelope10);
  EXPECT_EQ(docs[1].paperSize, paper::Letter);
  EXPECT_EQ(docs[1].orientation, paper::Portrait);
}

TEST(EnvelopePrint, SpecialModelsAreKnownByTheQueuesMakeAndModelToo) {
  const struct {
    const char* queue;
    const char* makeAndModel;
    bool special;
  } printers[] = {
      {"HP DeskJet 640C/642C/648C", "", true},     // a driver name as the printer's name
      {"hp-deskjet-640c", "", false},               // a queue name cannot hold the model's text
      {"desk", "HP Deskjet 642c, hpcups 3.22.10", true},
      {"desk", "HP DeskJet 648C Foomatic/hpijs", true},
      {"office", "HP Officejet Pro 8600, hpcups 3.22.10", true},
      {"office", "HP DeskJet 6400", false},
      {"office", "HP LaserJet 1320", false},
  };
  // isSpecialPrinterModel gets both the queue name and the make-and-model text. The table shows
  // that either one can identify a model, while a queue name such as hp-deskjet-640c and other
  // DeskJet or LaserJet models do not.
  for (const auto& p : printers) {
    SCOPED_TRACE(std::string(p.queue) + " / " + p.makeAndModel);
    EXPECT_EQ(labelmaker::isSpecialPrinterModel(p.queue, p.makeAndModel), p.special);
  }
  // And the envelope job asks the surface for both.
  EnvelopeJob job(0);
  // The device name alone is not special here, so Envelope10 in the result shows that the job also
  // passes the surface's printer model to the check.
  job.fake.surface.setDeviceName("desk");
  job.fake.surface.setPrinterModel("HP Deskjet 640c, hpcups 3.22.10");
  ASSERT_TRUE(job.print());
  EXPECT_EQ(job.fake.surface.documents().at(0).paperSize, paper::Envelope10);
}

TEST(EnvelopePrint, PrintReturnAddressAddsTheSavedLinesSmallerOrAsksForThemInSettings) {
  EnvelopeJob job(0);
  job.s.chkReturnAddress = true;
  job.s.returnAddress = {"Ann Sender", "PO Box 77"};
  ASSERT_TRUE(job.print());
  QStringList returned;
  double top = 0;
  // Lines set smaller than the 12-point address hold the return address. The yPt of the first such
  // line is kept as its top.
  for (const PrintedLine& line : job.lines())
    for (const auto& run : line.runs)
      if (line.fontSize < 12) {
        if (returned.isEmpty()) top = line.yPt;
        returned << run.text;
      }
  EXPECT_EQ(returned, job.s.returnAddress);
  // 10 mm into the #10 envelope, which lies along the bottom of the landscape letter page.
  const double envelopeTop = 612 - 4.125 * 72;
  EXPECT_NEAR(top - envelopeTop, 10 / 25.4 * 72, 3);
  EXPECT_EQ(job.lines().at(34).runs.at(0).text, "John Smith");  // the address stays where it was

  // With Print return address checked and no saved lines, the job stops with the settings message
  // and records no document.
  EnvelopeJob none(0);
  none.s.chkReturnAddress = true;
  EXPECT_FALSE(none.print());
  EXPECT_EQ(none.fake.messageTitles(), QStringList{labelmaker::kNoReturnAddressTitle});
  EXPECT_TRUE(none.fake.surface.documents().empty());
}
