// SPDX-License-Identifier: GPL-3.0-or-later
// The Code 128 encoder and where a symbol goes in its print run's space.
#include "support/PageImage.h"
#include "printing/Barcode.h"
#include "printing/GridSurface.h"
#include "printing/SheetCatalogue.h"
#include "printing/SheetOutlines.h"

#include <gtest/gtest.h>

namespace {

// Encodes the text and renders the symbol as an image, so the decoder can read back what the
// encoder made.
QImage pictureOf(const QString& text) {
  const barcode::Code128 symbol = barcode::encodeCode128(text);
  return barcode::symbolImage(symbol, 3, 60);
}

// Builds a run with its tab column and its text position given separately.
PrintedRun runAt(double tabXPt, double xPt, const QString& text) { return {1, xPt, text, tabXPt}; }

// US Letter in points, at 72 points per inch: 8.5 by 11 inches.
const QSizeF kLetter(612, 792);

}  // namespace

TEST(Code128, ScannerReadsBackTheTypedText) {
  // decodeSymbols prefixes each result with its symbology, so one clean read gives exactly one
  // "CODE-128:" entry.
  for (const QString& text : {QString("ZEN-12345"), QString("Hello World"), QString("0042"), QString("a+b=c?")})
    EXPECT_EQ(decodeSymbols(pictureOf(text)), QStringList{"CODE-128:" + text}) << text.toStdString();
}

TEST(Code128, SymbolOpensWithStartAndClosesWithStopPattern) {
  const QString bars = barcode::encodeCode128("Hello").pattern();
  EXPECT_TRUE(bars.startsWith("11010010000")) << bars.toStdString();  // start code B
  EXPECT_TRUE(bars.endsWith("1100011101011")) << bars.toStdString();  // stop
  // start, five characters, check character: eleven modules each, and the 13-module stop.
  EXPECT_EQ(bars.size(), 11 * 7 + 13);
}

TEST(Code128, DigitRunsArePackedInPairs) {
  // Ten digits pack into five pairs, so they need fewer symbol characters, and fewer modules, than
  // ten letters.
  EXPECT_LT(barcode::encodeCode128("1234567890").modules, barcode::encodeCode128("ABCDEFGHIJ").modules);
}

TEST(Code128, RefusesWhatItCannotCarry) {
  // Empty text is refused. So is text holding a character outside the encoder's range, and that
  // refusal must carry an error message.
  EXPECT_FALSE(barcode::encodeCode128("").ok());
  const barcode::Code128 euro = barcode::encodeCode128(QString::fromUtf8("5 \u20ac"));
  EXPECT_FALSE(euro.ok());
  EXPECT_FALSE(euro.error.isEmpty());
}

TEST(BarcodePlacement, EveryLabelOfTheSheetGetsTheSameModuleAndItsTextCentredBeneath) {
  const LabelSheet& sheet = *findSheet("5160");
  const auto labels = sheet.labels();
  for (const QString& text : {QString("A1"), QString("ZEN-123456"), QString("ABCDEFGHIJKLMNOPQRSTUVWXY")}) {
    const auto symbol = barcode::encodeCode128(text);
    for (bool centred : {false, true}) {
      std::vector<double> modules;
      for (int column = 0; column < 3; ++column) {
        // The symbol is placed in each of the sheet's first three columns, both flush and centred,
        // for short, medium and long texts.
        const auto p = barcode::sheetSymbol(symbol, sheet, column, centred, text.size());
        const QString what = QString("%1 column %2 centred %3").arg(text).arg(column).arg(centred);
        EXPECT_TRUE(p.scannable) << what.toStdString();
        modules.push_back(p.modulePt);
        // The bars plus a quiet zone on each side must fit inside the label's left and right
        // edges.
        const double quiet = barcode::kQuietZoneModules * p.modulePt;
        EXPECT_GE(p.barsLeftPt - quiet, labels[column].left()) << what.toStdString();
        EXPECT_LE(p.barsLeftPt + p.barsWidthPt + quiet, labels[column].right()) << what.toStdString();
        // Text columns start at 14 points and step 6 points each, so the text's middle is textLeft
        // + 3 × length. For example, column 1 and "A1" give 14 + 6 = 20, which must equal the
        // middle of the bars.
        const double textLeft = 14 + (p.textColumn - 1) * 6.0;
        EXPECT_NEAR(textLeft + 3.0 * text.size(), p.barsLeftPt + p.barsWidthPt / 2, 1e-6) << what.toStdString();
        if (centred) {
          // Centred bars land within about half a character column of the label's centre.
          EXPECT_NEAR(p.barsLeftPt + p.barsWidthPt / 2, labels[column].center().x(), 3.01);
        }
      }
      // The module width is the same in every column of the sheet, so all labels print alike.
      EXPECT_EQ(modules[0], modules[1]);
      EXPECT_EQ(modules[1], modules[2]);
    }
  }
  // A two-character text has room to spare and gets the largest module.
  EXPECT_DOUBLE_EQ(barcode::sheetSymbol(barcode::encodeCode128("A1"), sheet, 0, false, 2).modulePt, barcode::kMaxModulePt);
}

TEST(BarcodePlacement, LongTextShrinksToItsLabelThenStopsBeingScannable) {
  const QString fits = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  // Twenty-five letters still fit in the third column with a shrunk module. Two more letters push
  // the module to its minimum and the symbol stops being scannable.
  const auto p = barcode::sheetSymbol(barcode::encodeCode128(fits), *findSheet("5160"), 2, false, fits.size());
  EXPECT_TRUE(p.scannable);
  EXPECT_LT(p.modulePt, barcode::kMaxModulePt);
  const QString tooLong = fits + "ZA";
  const auto q = barcode::sheetSymbol(barcode::encodeCode128(tooLong), *findSheet("5160"), 2, false, tooLong.size());
  EXPECT_FALSE(q.scannable);
  EXPECT_DOUBLE_EQ(q.modulePt, barcode::kMinModulePt);
}

TEST(BarcodePlacement, ARunOnTheSheetGoesWhereItsLabelSays) {
  // A centred run in the second label (tab column at x 227.6, text after spaces).
  const auto symbol = barcode::encodeCode128("ZEN-1");
  // A run in the second label's tab column must come out where sheetSymbol places column 1 centred
  // for five characters, with the same module.
  const auto p = barcode::placeSymbol(symbol, runAt(227.6, 227.6 + 12 * 8.9, "ZEN-1"), 100, 27.5, kLetter, findSheet("5160"));
  const auto s = barcode::sheetSymbol(symbol, *findSheet("5160"), 1, true, 5);
  EXPECT_DOUBLE_EQ(p.bars.left(), s.barsLeftPt);
  EXPECT_DOUBLE_EQ(p.modulePt, s.modulePt);
}

TEST(BarcodePlacement, BarsStayInsideTheirLine) {
  // The line starts at 100 and is 27.5 points tall, so the bars must sit strictly between 100 and
  // 127.5 and still be over 20 points high.
  const auto p = barcode::placeSymbol(barcode::encodeCode128("X"), runAt(22.9, 22.9, "X"), 100, 27.5, kLetter, findSheet("5160"));
  EXPECT_GT(p.bars.top(), 100);
  EXPECT_LT(p.bars.bottom(), 127.5);
  EXPECT_GT(p.bars.height(), 20);
}
