// SPDX-License-Identifier: GPL-3.0-or-later
// A printer's alignment: the limits and steps it is kept in, what it does to a page, that each
// printer keeps its own, and the alignment sheet's crosses and outlines.
#include "core/Settings.h"
#include "printing/AlignmentSheet.h"
#include "printing/PrinterAlignment.h"
#include "printing/SheetCatalogue.h"
#include "support/FakePlatform.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

TEST(PrinterAlignment, IsKeptWithinTenMillimetresAndTwoPercentOnItsSteps) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    PrinterAlignment given, kept;
  } cases[] = {
      {{1.54, -0.26, 0.004, -1.236}, {1.5, -0.3, 0, -1.24}},
      {{12, -30, 2.5, -9}, {10, -10, 2, -2}},
      {{nan, std::numeric_limits<double>::infinity(), nan, 1}, {0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    const PrinterAlignment kept = limitedAlignment(c.given);
    EXPECT_NEAR(kept.offsetXMm, c.kept.offsetXMm, 1e-9);
    EXPECT_NEAR(kept.offsetYMm, c.kept.offsetYMm, 1e-9);
    EXPECT_NEAR(kept.scaleXPct, c.kept.scaleXPct, 1e-9);
    EXPECT_NEAR(kept.scaleYPct, c.kept.scaleYPct, 1e-9);
  }
}

TEST(PrinterAlignment, MovesAndStretchesFromThePagesCorner) {
  // At 10 device units to the millimetre: 1.5 mm right, 2 mm up, 1 % wider, 0.5 % shorter.
  const QTransform t = alignmentTransform({1.5, -2, 1, -0.5}, 10);
  const struct {
    QPointF page, printed;
  } cases[] = {{{0, 0}, {15, -20}}, {{1000, 2000}, {15 + 1010, -20 + 1990}}};
  for (const auto& c : cases) {
    const QPointF p = t.map(c.page);
    EXPECT_NEAR(p.x(), c.printed.x(), 1e-9);
    EXPECT_NEAR(p.y(), c.printed.y(), 1e-9);
  }
  EXPECT_TRUE(alignmentTransform({}, 10).isIdentity());
}

TEST(PrinterAlignment, EachPrinterKeepsItsOwn) {
  QTemporaryDir dir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  saveAlignment("Office/2nd floor", {1.5, -0.7, 0.25, 0});
  saveAlignment("Labels", {-3, 0, 0, 0});
  EXPECT_EQ(savedAlignment("Office/2nd floor"), (PrinterAlignment{1.5, -0.7, 0.25, 0}));
  EXPECT_EQ(savedAlignment("Labels"), (PrinterAlignment{-3, 0, 0, 0}));
  EXPECT_EQ(savedAlignment("Office"), PrinterAlignment{});
  // A value edited by hand past the limits reads as the limit.
  Settings().set(setting::kPrinterOffsetY, 55.0, "Labels");
  EXPECT_EQ(savedAlignment("Labels").offsetYMm, 10);
}

TEST(AlignmentSheet, CrossesAndOutlinesLieWhereTheSheetSays) {
  FakePlatform fake;
  const LabelSheet& sheet = *findSheet("5160");
  ASSERT_EQ(printAlignmentSheet(fake, *fake.printerDevice("Office"), sheet, "Office"), JobResult::Printed);
  ASSERT_EQ(fake.surface.documents().size(), 1u);
  const RecordedDocument& doc = fake.surface.documents()[0];
  ASSERT_EQ(doc.pages.size(), 1u);
  const std::vector<QPainterPath>& figures = doc.pages[0].figures;
  const std::vector<QPointF> crosses = alignmentCrosses(sheet);
  ASSERT_EQ(figures.size(), sheet.labels().size() + crosses.size());
  for (size_t i = 0; i < sheet.labels().size(); ++i) EXPECT_EQ(figures[i].boundingRect(), sheet.labels()[i]);
  // An inch in from each corner of the letter page, and its middle.
  EXPECT_EQ(crosses, (std::vector<QPointF>{{72, 72}, {540, 72}, {306, 396}, {72, 720}, {540, 720}}));
  for (size_t i = 0; i < crosses.size(); ++i)
    EXPECT_EQ(figures[sheet.labels().size() + i].boundingRect().center(), crosses[i]);
  const QString text = fake.surface.pageText(0, 0).join('\n');
  EXPECT_TRUE(text.contains("from left 25.4 mm (1.00 in)")) << text.toStdString();
  EXPECT_TRUE(text.contains("from top  139.7 mm (5.50 in)")) << text.toStdString();
  EXPECT_TRUE(text.contains("Alignment sheet: Office")) << text.toStdString();
}
