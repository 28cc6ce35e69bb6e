// The Code 128 encoder and where a symbol goes in its print run's space.
#include "support/PageImage.h"
#include "printing/Barcode.h"
#include "printing/GridSurface.h"
#include "printing/SheetOutlines.h"

#include <gtest/gtest.h>

namespace {

QImage pictureOf(const QString& text) {
  const barcode::Code128 symbol = barcode::encodeCode128(text);
  return barcode::symbolImage(symbol, 3, 60);
}

PrintedRun runAt(double tabXPt, double xPt, const QString& text) { return {1, xPt, text, tabXPt}; }

const QSizeF kLetter(612, 792);

}  // namespace

TEST(Code128, ScannerReadsBackTheTypedText) {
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
  EXPECT_LT(barcode::encodeCode128("1234567890").modules, barcode::encodeCode128("ABCDEFGHIJ").modules);
}

TEST(Code128, RefusesWhatItCannotCarry) {
  EXPECT_FALSE(barcode::encodeCode128("").ok());
  const barcode::Code128 euro = barcode::encodeCode128(QString::fromUtf8("5 \u20ac"));
  EXPECT_FALSE(euro.ok());
  EXPECT_FALSE(euro.error.isEmpty());
}

TEST(BarcodePlacement, ShortTextGetsWideModulesWithinItsLabel) {
  const auto symbol = barcode::encodeCode128("A1");
  const auto labels = labelRectangles(Sheet::Avery5160);
  const auto p = barcode::placeSymbol(symbol, runAt(245.4, 245.4, "A1"), 100, 27.5, kLetter);
  EXPECT_TRUE(p.scannable);
  EXPECT_DOUBLE_EQ(p.modulePt, barcode::kMaxModulePt);
  EXPECT_GE(p.bars.left(), 245.4 + barcode::kQuietZoneModules * p.modulePt - 1e-9);
  EXPECT_LE(p.bars.right(), labels[1].right());
}

TEST(BarcodePlacement, LongTextShrinksToItsLabelThenStopsBeingScannable) {
  const auto labels = labelRectangles(Sheet::Avery5160);
  const QString fits = "ABCDEFGHIJKLMNOP";  // 16 characters from the third label's barcode column
  const auto p = barcode::placeSymbol(barcode::encodeCode128(fits), runAt(467.9, 467.9, fits), 100, 27.5, kLetter);
  EXPECT_TRUE(p.scannable);
  EXPECT_LT(p.modulePt, barcode::kMaxModulePt);
  EXPECT_LE(p.bars.right() + barcode::kQuietZoneModules * p.modulePt, labels[2].right() + 1e-6);

  const QString tooLong = fits + "QRSTUVW";
  const auto q =
      barcode::placeSymbol(barcode::encodeCode128(tooLong), runAt(467.9, 467.9, tooLong), 100, 27.5, kLetter);
  EXPECT_FALSE(q.scannable);
  EXPECT_DOUBLE_EQ(q.modulePt, barcode::kMinModulePt);
}

TEST(BarcodePlacement, CentredLineCentresTheSymbolInItsSpace) {
  const auto labels = labelRectangles(Sheet::Avery5160);
  // Tab column at the first label's edge, text after some spaces: the symbol sits mid-label.
  const auto p = barcode::placeSymbol(barcode::encodeCode128("ZEN-1"), runAt(14, 14 + 12 * 8.9, "ZEN-1"), 100, 27.5,
                                      kLetter);
  EXPECT_NEAR(p.bars.center().x(), (14 + labels[0].right()) / 2, 0.01);
}

TEST(BarcodePlacement, BarsStayInsideTheirLine) {
  const auto p = barcode::placeSymbol(barcode::encodeCode128("X"), runAt(22.9, 22.9, "X"), 100, 27.5, kLetter);
  EXPECT_GT(p.bars.top(), 100);
  EXPECT_LT(p.bars.bottom(), 127.5);
  EXPECT_GT(p.bars.height(), 20);
}
