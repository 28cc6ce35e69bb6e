// SPDX-License-Identifier: GPL-3.0-or-later
// Barcode labels: Line #2 as a Code 128 symbol on each chosen label of the 30-up sheet, with
// its plain text beneath; the checks; the mode that lasts for one completed job.
#include "support/PageImage.h"
#include "core/AppError.h"
#include "labelmaker/LabelMakerActions.h"
#include "printing/Barcode.h"
#include "printing/SheetCatalogue.h"
#include "printing/SheetOutlines.h"
#include "labelmaker/TypedLabelJob.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"

#include <QTemporaryDir>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace {

// BarcodeJob builds the form in the order the actions need: Form_Load, then cmdBarcode_Click for
// barcode mode, then the text into Line #2 (index 1 of s.lines), optional centring, and last the
// label positions. Each instance owns its FakePlatform, so the recorded documents, messages, beeps
// and dialogs belong to that one job.
struct BarcodeJob {
  FakePlatform fake;
  MainFormState s;

  BarcodeJob(const QString& text, const QString& positions, bool centred) {
    labelmaker::Form_Load(s);
    labelmaker::cmdBarcode_Click(s);
    s.lines[1] = text;
    if (centred) labelmaker::selectCentered(s);
    // The answer is queued before selectLabelStock, because that call asks for the positions
    // through the fake; answering later would leave the prompt unanswered.
    fake.answerInput(positions);
    labelmaker::selectLabelStock(s, fake);
  }
  bool print() {
    // Each print takes a new device from the fake. Only JobResult::Printed counts as true, so
    // refused, cancelled and failed jobs all return false.
    auto device = fake.printDevice();
    return labelmaker::cmdLMStart_Click(s, fake, *device) == JobResult::Printed;
  }
  // Reads the first page of the first document; at() throws when nothing was printed, so call it
  // only after a successful print.
  const RecordedPage& page() const { return fake.surface.documents().at(0).pages.at(0); }
  // The lines of page 1 that carry text, in print order.
  std::vector<PrintedLine> textLines() const {
    // Lines without runs are the blank lines that place each label; dropping them leaves the
    // symbol line and the text line of each label in pairs.
    std::vector<PrintedLine> out;
    for (const auto& line : page().lines)
      if (!line.runs.empty()) out.push_back(line);
    return out;
  }
};

// A surface whose printer fails on the first line.
class FailingSurface : public RecordingSurface {
 protected:
  // Throwing AppError with Err::PrinterError on the first line makes the job fail after its dialog
  // has been accepted.
  void drawLine(const PrintedLine&) override { throw AppError{Err::PrinterError}; }
};

// The dialog returns a default result, and the job still goes on to draw, since the test below
// gets JobResult::Failed rather than a cancelled job.
struct FailingDevice : PrintDevice {
  FailingSurface failing;
  PrintSurface& surface() override { return failing; }
  PrintDialogResult showDialog(const PrintDialogRequest&) override { return {}; }
};

}  // namespace

// Two cases: centred starts from barcode columns 1, 24 and 49 plus 10 spaces; left-justified uses
// columns 2, 27 and 52 with no spaces. Example: the third centred label is at 49 + 10 = 59.
TEST(BarcodeLabels, FirstRowPutsBarcodesAtTheirTabsAndTextsCentredBeneath) {
  struct Case {
    bool centred;
    int barcodeColumn[3];  // Tab(0) counts as column 1
    int spaces;
  };
  // "ZEN-123456" has 10 characters: 15 - 5 = 10 spaces when centred.
  for (const Case& c : {Case{true, {1, 24, 49}, 10}, Case{false, {2, 27, 52}, 0}}) {
    BarcodeJob job("ZEN-123456", "1-3", c.centred);
    ASSERT_TRUE(job.print()) << job.fake.messageTitles().join(", ").toStdString();
    const auto lines = job.textLines();
    // Three labels give six lines with text: one symbol line and one plain-text line for each
    // label, in position order.
    ASSERT_EQ(lines.size(), 6u) << job.fake.surface.dump().toStdString();
    const auto symbol = barcode::encodeCode128("ZEN-123456");
    for (int i = 0; i < 3; ++i) {
      // Even indexes are the Code 128 lines and odd indexes the Courier New text beneath them, so
      // i picks the label in the row.
      const PrintedLine& bars = lines[2 * i];
      const PrintedLine& text = lines[2 * i + 1];
      // Each label is placed from the top of the page: blank line, no top margin, empty Line #1.
      EXPECT_EQ(bars.lineOnPage, 3);
      EXPECT_EQ(bars.fontName, "Code 128");
      EXPECT_EQ(bars.fontSize, 28);
      ASSERT_EQ(bars.runs.size(), 1u);
      EXPECT_EQ(bars.runs[0].column, c.barcodeColumn[i] + c.spaces);
      EXPECT_EQ(bars.runs[0].text, "ZEN-123456");
      EXPECT_EQ(text.lineOnPage, 4);
      EXPECT_EQ(text.fontName, "Courier New");
      EXPECT_EQ(text.fontSize, 10);
      ASSERT_EQ(text.runs.size(), 1u);
      // The expected text column comes from barcode::sheetSymbol, using the symbol encoded above,
      // sheet 5160, label index i, the alignment and the 10-point size. The check therefore
      // follows the placement code and not a fixed number.
      EXPECT_EQ(text.runs[0].column, barcode::sheetSymbol(symbol, *findSheet("5160"), i, c.centred, 10).textColumn);
      EXPECT_EQ(text.runs[0].text, "ZEN-123456");
    }
    // The preview outlines no label in red: each symbol fits its label.
    EXPECT_EQ(overrunLabels(job.fake.surface, *findSheet("5160")), std::vector<std::set<int>>(1));
  }
}

TEST(BarcodeLabels, LaterRowsUseTheBarcodeColumnsAndTopMargins) {
  BarcodeJob job("4711", "1-6", false);
  ASSERT_TRUE(job.print());
  const auto lines = job.textLines();
  ASSERT_EQ(lines.size(), 12u) << job.fake.surface.dump().toStdString();
  const int barcodeColumn[3] = {2, 27, 52};
  for (int i = 0; i < 6; ++i) {
    const int column = i % 3;
    const int row = i / 3;
    EXPECT_EQ(lines[2 * i].runs.at(0).column, barcodeColumn[column]);
    // Row 2's top margin is 2 lines of the barcode font.
    EXPECT_EQ(lines[2 * i].lineOnPage, row == 0 ? 3 : 5);
  }
}

TEST(BarcodeLabels, TopMarginsCountBarcodeLines) {
  // Position 28 is the first label of the last row, so its symbol sits at left-justified barcode
  // column 2.
  BarcodeJob job("77", "28", false);
  ASSERT_TRUE(job.print());
  EXPECT_EQ(job.s.txtLMToppad, "23");
  const auto lines = job.textLines();
  ASSERT_EQ(lines.size(), 2u);
  // One opening blank line, 23 margin lines and the empty Line #1 come before the symbol: 1 + 23 +
  // 2 = 26.
  EXPECT_EQ(lines[0].lineOnPage, 1 + 23 + 2);
  EXPECT_EQ(lines[0].runs.at(0).column, 2);
}

// Position 5 is row 2, column 2. The prompt fills the margin boxes from the ordinary table (35,
// 10), but the printed symbols use the barcode columns and a 2-line top margin.
TEST(BarcodeLabels, PromptShowsTheOrdinaryMarginsAndPrintSwapsInTheBarcodeOnes) {
  BarcodeJob job("77", "5-6", true);
  // Position 5 from the ordinary table, as for any label.
  EXPECT_EQ(job.s.txtLMLeftPad, "35");
  EXPECT_EQ(job.s.txtLMToppad, "10");
  ASSERT_TRUE(job.print());
  const auto lines = job.textLines();
  ASSERT_EQ(lines.size(), 4u) << job.fake.surface.dump().toStdString();
  // Centred barcode column 24 of the second label, row 2 two barcode lines down; two characters get 14 spaces.
  EXPECT_EQ(lines[0].runs.at(0).column, 24 + 14);
  // 1 opening line, 2 margin lines and 2 for the empty Line #1 and the symbol line: 5.
  EXPECT_EQ(lines[0].lineOnPage, 1 + 2 + 2);
  EXPECT_EQ(lines[2].runs.at(0).column, 49 + 14);
}

TEST(BarcodeLabels, LandscapeOpensEachPassWithOneTwelvePointLine) {
  // Reads every line of the page, blank ones too, because the 12-point opening line has no text;
  // the lines after it are set in the 28-point barcode font.
  BarcodeJob job("77", "1", false);
  labelmaker::selectLandscape(job.s);
  ASSERT_TRUE(job.print());
  const auto& lines = job.page().lines;
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].fontSize, 12);
  EXPECT_EQ(lines[1].fontName, "Code 128");
  EXPECT_EQ(lines[1].fontSize, 28);
  EXPECT_EQ(lines[2].fontSize, 28);
}

// A printed job clears BarcodeMode and shows Line #2 in the barcode label. The second print on the
// same state then goes out as ordinary labels, as documents().at(1).
TEST(BarcodeLabels, CompletedJobEndsTheModeSoTheNextPrintIsOrdinary) {
  BarcodeJob job("ZEN-1", "1-2", false);
  ASSERT_TRUE(job.print());
  EXPECT_EQ(job.s.BarcodeMode, 0);
  EXPECT_TRUE(job.s.lblBarcodeVisible);
  EXPECT_EQ(job.s.lblBarcode, "ZEN-1");
  ASSERT_TRUE(job.print());
  const auto& second = job.fake.surface.documents().at(1).pages.at(0);
  std::vector<PrintedLine> printed;
  for (const auto& line : second.lines)
    if (!line.runs.empty()) printed.push_back(line);
  ASSERT_EQ(printed.size(), 2u);
  // Ordinary labels: Line #2 at the ordinary margins, 1 + 3 + 2 lines down, in Courier New.
  EXPECT_EQ(printed[0].fontName, "Courier New");
  EXPECT_EQ(printed[0].lineOnPage, 6);
  EXPECT_EQ(printed[0].runs.at(0).column, 2);
  EXPECT_EQ(printed[1].runs.at(0).column, 35);
}

// Text on Line #1 refuses the job with an information box and no beep, before any print dialog;
// barcode mode stays on and its label stays hidden.
TEST(BarcodeLabels, TextOnAnotherLineIsRefusedWithoutBeepAndTheModeStays) {
  BarcodeJob job("ZEN-1", "1", false);
  job.s.lines[0] = "Name";
  EXPECT_FALSE(job.print());
  ASSERT_EQ(job.fake.messages.size(), 1u);
  EXPECT_EQ(job.fake.messages[0].text,
            "When printing a barcode, enter text only on Line #2.  All other Lines must remain blank.");
  EXPECT_EQ(job.fake.messages[0].title, "Leave Lines 1,3,4,5 blank");
  EXPECT_EQ(job.fake.messages[0].icon(), mb::Information);
  EXPECT_EQ(job.fake.beeps, 0);
  EXPECT_TRUE(job.fake.printDialogs.empty());
  EXPECT_EQ(job.s.BarcodeMode, 1);
  EXPECT_FALSE(job.s.lblBarcodeVisible);
}

// With Line #2 empty and every other line blank, the job gives the same Missing Data message as an
// empty form, and barcode mode is kept.
TEST(BarcodeLabels, EmptyLineTwoGivesTheOrdinaryMissingDataMessage) {
  BarcodeJob job("", "1", false);
  EXPECT_FALSE(job.print());
  ASSERT_EQ(job.fake.messageTitles(), QStringList{"Missing Data"});
  EXPECT_FALSE(job.s.lblBarcodeVisible);
  EXPECT_EQ(job.s.BarcodeMode, 1);
}

TEST(BarcodeLabels, CancelledDialogAndPrinterErrorKeepTheMode) {
  BarcodeJob job("ZEN-1", "1", false);
  // A cancelled dialog returns false with no message and leaves barcode mode on.
  job.fake.cancelPrint();
  EXPECT_FALSE(job.print());
  EXPECT_TRUE(job.fake.messages.empty());
  EXPECT_EQ(job.s.BarcodeMode, 1);

  FailingDevice failing;
  EXPECT_EQ(labelmaker::cmdLMStart_Click(job.s, job.fake, failing), JobResult::Failed);
  // Only the printer error is listed, which shows that the cancelled run before it added no
  // message.
  ASSERT_EQ(job.fake.messageTitles(), QStringList{"Printer error"});
  EXPECT_EQ(job.s.BarcodeMode, 1);
}

// The width check runs before the dialog: an exclamation box with one beep, no dialog and no
// document, and the mode is kept.
TEST(BarcodeLabels, TextTooLongToScanOnItsLabelIsRefusedBeforeTheDialog) {
  // 27 letters need more than a label's width at 7.5 mil.
  BarcodeJob job("ABCDEFGHIJKLMNOPQRSTUVWXYZA", "1-3", false);
  EXPECT_FALSE(job.print());
  ASSERT_EQ(job.fake.messageTitles(), QStringList{"Barcode too long"});
  EXPECT_EQ(job.fake.messages[0].icon(), mb::Exclamation);
  EXPECT_EQ(job.fake.beeps, 1);
  EXPECT_TRUE(job.fake.printDialogs.empty());
  EXPECT_TRUE(job.fake.surface.documents().empty());
  EXPECT_EQ(job.s.BarcodeMode, 1);

  // 25 fit every label, the third column's too.
  BarcodeJob fits("ABCDEFGHIJKLMNOPQRSTUVWXY", "1-3", false);
  EXPECT_TRUE(fits.print());
}

TEST(BarcodeLabels, CharacterOutsideCode128IsRefused) {
  // The accented letter and the euro sign cannot be encoded in Code 128, so the job stops with the
  // "Barcode" message and records no document.
  BarcodeJob job(QString::fromUtf8("Caf\u00e9 \u20ac5"), "1", false);
  EXPECT_FALSE(job.print());
  ASSERT_EQ(job.fake.messageTitles(), QStringList{"Barcode"});
  EXPECT_TRUE(job.fake.surface.documents().empty());
}

TEST(BarcodeLabels, PositionPromptAsksForRangesFromOne) {
  BarcodeJob job("ZEN-1", "1-3", false);
  ASSERT_EQ(job.fake.inputs.size(), 1u);
  // Choosing label stock asks exactly once, and the prompt asks for positions from 1 to 30.
  EXPECT_TRUE(job.fake.inputs[0].prompt.startsWith("Enter 1 or range between 1 and 30 on which to print barcodes."));
}

// The sheet as printed: every symbol and its text inside the label of its position, every
// symbol as wide as the others, each text centred under its symbol, and every symbol scans.
TEST(BarcodeLabelsOnPaper, FullSheetKeepsEverySymbolAndTextInItsLabel) {
  // Both alignments print all 30 positions to a PDF. The job is destroyed at the end of the inner
  // block, before the file is read back.
  for (bool centred : {false, true}) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("barcodes.pdf");
    {
      BarcodeJob job("ZEN-4711", "1-30", centred);
      job.fake.printToPdf(pdf);
      ASSERT_TRUE(job.print());
    }
    // Label rectangles are in points. Multiplying by dpi / 72 gives pixels at 300 dpi; for
    // example, 72 pt becomes 300 px.
    const auto labels = findSheet("5160")->labels();
    const int dpi = 300;
    const QImage page = renderPdfPage(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    const auto symbols = symbolBoxes(page, dpi);
    ASSERT_EQ(symbols.size(), 30u);
    std::map<int, QRectF> symbolIn;
    for (const QRectF& box : symbols) {
      // holdingRect gives the index of the label that holds the box, within the given tolerance,
      // or a negative value. The map is keyed by label, so two symbols on one label would leave
      // fewer than 30 keys at the count check below.
      const int label = holdingRect(labels, box, 0.5);
      EXPECT_GE(label, 0) << "centred " << centred << " symbol at " << box.x() << "," << box.y();
      symbolIn[label] = box;
      // Every symbol is compared with the first one, so all 30 must be within 0.5 of the same
      // width.
      EXPECT_NEAR(box.width(), symbols[0].width(), 0.5) << "label " << label + 1 << " centred " << centred;
    }
    std::set<int> textIn;
    // Every word in the PDF must be the typed text, lie inside a label that also holds a symbol,
    // and be centred within 2.0 of that symbol's centre.
    for (const PdfWord& w : readPdfWords(pdf).words) {
      EXPECT_EQ(w.text, "ZEN-4711");
      const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
      const int label = holdingRect(labels, box, 1.5);
      ASSERT_GE(label, 0) << "centred " << centred << " text at " << w.xMin << "," << w.yMin;
      textIn.insert(label);
      ASSERT_TRUE(symbolIn.count(label));
      EXPECT_NEAR(box.center().x(), symbolIn[label].center().x(), 2.0) << "label " << label + 1;
    }
    EXPECT_EQ(symbolIn.size(), 30u) << "one symbol per label, centred " << centred;
    EXPECT_EQ(textIn.size(), 30u) << "one text per label, centred " << centred;
    for (int i = 0; i < 30; ++i) {
      const QRectF r = labels[i];
      const QImage label = page.copy(
          QRectF(r.x() * dpi / 72, r.y() * dpi / 72, r.width() * dpi / 72, r.height() * dpi / 72).toRect());
      // Joining with commas makes a second symbol or a misread show up in the compared string;
      // each label crop must decode to exactly one Code 128 reading of the text.
      EXPECT_EQ(decodeSymbols(label).join(","), "CODE-128:ZEN-4711") << "label " << i + 1 << " centred " << centred;
    }
  }
}

TEST(BarcodeLabelsOnPaper, EachLabelOfARowScansBackToTheTypedText) {
  // The second text has a space and mixed letters and digits. Only row 1 is printed, and each of
  // its three labels must scan back to the typed text.
  for (const QString& text : {QString("ZEN-4711"), QString("PART 0042-17B")}) {
    for (bool centred : {false, true}) {
      QTemporaryDir dir;
      const QString pdf = dir.filePath("row.pdf");
      {
        BarcodeJob job(text, "1-3", centred);
        job.fake.printToPdf(pdf);
        ASSERT_TRUE(job.print());
      }
      const int dpi = 300;
      const QImage page = renderPdfPage(pdf, 1, dpi);
      ASSERT_FALSE(page.isNull());
      const auto labels = findSheet("5160")->labels();
      for (int i = 0; i < 3; ++i) {
        const QRectF r = labels[i];
        const QImage label = page.copy(QRectF(r.x() * dpi / 72, r.y() * dpi / 72, r.width() * dpi / 72,
                                              r.height() * dpi / 72).toRect());
        EXPECT_EQ(decodeSymbols(label), QStringList{"CODE-128:" + text})
            << text.toStdString() << " label " << i + 1 << " centred " << centred;
      }
    }
  }
}
