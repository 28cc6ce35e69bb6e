// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope, barcode and return-labels commands: the window's jobs without a window,
// their messages on standard error and their exit codes.
#include "support/CommandTest.h"


using EnvelopeCommand = CommandTest;
using BarcodeCommand = CommandTest;
using ReturnLabelsCommand = CommandTest;

TEST_F(EnvelopeCommand, PrintsTheLinesAtTheSizesMargins) {
  const QString pdf = dir.filePath("env.pdf");
  // The lines to print follow the options as plain words.
  run({"envelope", "--size", "1", "--pdf", pdf, "John Smith", "12 Main Street"});
  ASSERT_EQ(code, 0) << err.toStdString();
  const PdfContent c = readPdfWords(pdf);
  ASSERT_EQ(c.pages.size(), 1u);
  EXPECT_NEAR(c.pages[0].width, 792, 0.5);  // landscape letter
  ASSERT_FALSE(c.words.empty());
  EXPECT_EQ(c.words[0].text, "John");
  // Column 38 of 12 pt Courier: 37 advances of 7.2 pt from the 14 pt origin.
  EXPECT_NEAR(c.words[0].xMin, 14 + 37 * 7.2, 0.5);
}

TEST_F(EnvelopeCommand, SpecialPrinterModelPrintsOnTheNumber10PaperSize) {
  const QString pdf = dir.filePath("env.pdf");
  // The option's old name is still taken.
  for (const QString option : {"--printer-model", "--printer-name"}) {
    run({"envelope", "--size", "2", "--bold", option, "Officejet Pro 8600", "--left", "10", "--top", "2", "--pdf", pdf,
         "John Smith"});
    ASSERT_EQ(code, 0) << err.toStdString();
    const PdfContent c = readPdfWords(pdf);
    ASSERT_EQ(c.pages.size(), 1u);
    // 684 by 297 pt is 9.5 by 4.125 inches.
    EXPECT_NEAR(c.pages[0].width, 684, 0.5);
    EXPECT_NEAR(c.pages[0].height, 297, 0.5);
    // "John Smith" gives two words.
    ASSERT_EQ(c.words.size(), 2u);
    // With --left 10 the name starts 9 advances of 7.2 pt past the 14 pt origin, at 78.8 pt.
    EXPECT_NEAR(c.words[0].xMin, 14 + 9 * 7.2, 0.5);
  }
}

TEST_F(EnvelopeCommand, RefusalsGoToStandardErrorWithExitCode2) {
  const QString pdf = dir.filePath("env.pdf");
  // First no --size, then no lines at all; each is refused with its own message.
  run({"envelope", "--pdf", pdf, "John Smith"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Envelope Size: Select Envelope size")) << err.toStdString();
  run({"envelope", "--size", "1", "--pdf", pdf});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Missing Data: No information entered")) << err.toStdString();
  // Size 8 is not accepted, even with a line given.
  run({"envelope", "--size", "8", "--pdf", pdf, "x"});
  EXPECT_EQ(code, 2);
}

TEST_F(BarcodeCommand, PrintsAScannableRow) {
  const QString pdf = dir.filePath("bc.pdf");
  run({"barcode", "--positions", "1-3", "--centered", "--pdf", pdf, "ZEN-4711"});
  ASSERT_EQ(code, 0) << err.toStdString();
  const PdfContent c = readPdfWords(pdf);
  // Positions 1 to 3 give three words in the PDF's text layer.
  EXPECT_EQ(c.words.size(), 3u);
  const QString png = dir.filePath("bc");
  // pdftoppm renders the page at 300 dpi, and -singlefile only appends ".png" to the name; zbarimg
  // must then read back the exact text as Code 128.
  runProgram("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, png});
  EXPECT_EQ(runProgram("zbarimg", {"-q", "--nodbus", png + ".png"}).trimmed(), "CODE-128:ZEN-4711");
}

TEST_F(BarcodeCommand, RefusesTextTooLongToScan) {
  // At 37 characters the text is refused, and no PDF is created.
  run({"barcode", "--positions", "1-3", "--pdf", dir.filePath("bc.pdf"),
                          "THIS TEXT IS FAR TOO LONG FOR A LABEL"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Barcode too long: ")) << err.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("bc.pdf")));
}

TEST_F(ReturnLabelsCommand, PrintsOneSheetPerCopy) {
  const QString pdf = dir.filePath("ret.pdf");
  run({"return-labels", "--copies", "2", "--pdf", pdf, "Ann", "Elm", "Salem"});
  ASSERT_EQ(code, 0) << err.toStdString();
  // The notice about label stock goes to standard error even when printing succeeds.
  EXPECT_TRUE(err.contains("Load printer with Avery 5167, 8167, or 18167 label stock"));
  const PdfContent c = readPdfWords(pdf);
  EXPECT_EQ(c.pages.size(), 2u);
  // 2 pages times 80 labels times 3 one-word lines gives 480 words.
  EXPECT_EQ(c.words.size(), 2u * 80 * 3);
}

// The job-level tests show what is shortened and named; here each command takes --strict.
TEST_F(ReturnLabelsCommand, StrictRefusesAShorteningAndWritesNothing) {
  // A 40-character word is too long to fit and must be shortened, which --strict turns into a
  // refusal.
  const QString word(40, u'W');
  for (const QStringList& args : {QStringList{"return-labels", "--strict", "--pdf", pdf, word},
                                  QStringList{"labels", "--strict", "--sheet", "L7651", "--positions", "2-3", "--pdf", pdf, "x", word}}) {
    // Both commands must refuse before the PDF exists.
    run(args);
    EXPECT_EQ(code, 2) << err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf)) << args[0].toStdString();
  }
}

TEST_F(ReturnLabelsCommand, EmptyLinesAreRefused) {
  // All three lines are empty.
  run({"return-labels", "--pdf", dir.filePath("ret.pdf"), "", "", ""});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Instructions: Fill in Lines 1, 2, and 3, then press Print.")) << err.toStdString();
}

using SheetsCommand = CommandTest;

TEST_F(SheetsCommand, ListsTheCatalogueAndAnUnknownSheetNamesTheNearest) {
  const QStringList lines = run({"sheets"}).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(code, 0);
  ASSERT_GE(lines.size(), 15);
  // Tab-separated: sheet name, paper, labels per sheet, label size in mm and in inches, then use;
  // 5160 comes first.
  EXPECT_EQ(lines[0], "5160\tLetter\t30\t66.7 x 25.4 mm\t2.63 x 1.00 in\tAddress labels");
  EXPECT_TRUE(lines.contains("L7163\tA4\t14\t99.1 x 38.1 mm\t3.90 x 1.50 in\tAddress labels"));

  // L716 is no sheet, so the error names the three nearest names and no PDF is written.
  run({"return-labels", "--sheet", "L716", "--pdf", pdf, "Ann"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("unknown sheet L716; the nearest known are L7160, L7161, L7162")) << err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}
