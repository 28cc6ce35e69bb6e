// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the shared label-template files: what it takes, what it leaves out.
#include "printing/PrintSurface.h"
#include "printing/SheetCatalogue.h"
#include "printing/TemplateFiles.h"

#include <QSet>

#include <algorithm>
#include <gtest/gtest.h>

// Worked cases: 2.625 in × 72 = 189 pt, 25.4 mm is one inch (72 pt), 1 cm is 72 / 2.54 pt, and a
// bare number is taken as points. The result is -1 for empty text, an unknown unit, a negative
// length or 1e99.
TEST(TemplateFiles, LengthsInEveryUnitTheFilesUse) {
  const std::pair<const char*, double> cases[] = {{"2.625in", 189},   {"25.4mm", 72}, {"1cm", 72 / 2.54},
                                                  {"12pt", 12},       {"181.4", 181.4}, {"", -1},
                                                  {"3furlongs", -1}, {"-1in", -1},   {"1e99", -1}};
  for (const auto& [text, pt] : cases) EXPECT_NEAR(templateLengthPt(QString(text)), pt, 1e-9) << text;
}

// Only part 100 (rectangular, on A4) and part 101 (its equivalent) become sheets. The template
// whose equiv names no template, the round one, the one with two layouts, the one on paper
// "Other", the one running past the paper (3 × 4 in across) and the cut-off one give none.
TEST(TemplateFiles, RectangularProductsOnOurPapersAndTheirEquivalentsOnly) {
  const QByteArray xml = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Acme" part="100" size="A4" _description="Mailing labels">
    <Meta category="label"/>
    <Label-rectangle id="0" width="63.5mm" height="38.1mm" round="3mm">
      <Markup-margin size="5"/>
      <Layout nx="3" ny="7" x0="7.25mm" y0="15.15mm" dx="66mm" dy="38.1mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Acme" part="101" equiv="100"/>
  <Template brand="Acme" part="102" equiv="999"/>
  <Template brand="Acme" part="200" size="US-Letter" _description="Round">
    <Label-round id="0" radius="1in"><Layout nx="2" ny="3" x0="1in" y0="1in" dx="3in" dy="3in"/></Label-round>
  </Template>
  <Template brand="Acme" part="300" size="US-Letter" _description="Two layouts">
    <Label-rectangle id="0" width="1in" height="1in">
      <Layout nx="1" ny="1" x0="1in" y0="1in" dx="0" dy="0"/><Layout nx="1" ny="1" x0="5in" y0="5in" dx="0" dy="0"/>
    </Label-rectangle>
  </Template>
  <Template brand="Acme" part="400" size="Other" width="4in" height="6in" _description="Other paper">
    <Label-rectangle id="0" width="4in" height="6in"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-rectangle>
  </Template>
  <Template brand="Acme" part="500" size="US-Letter" _description="Off the paper">
    <Label-rectangle id="0" width="4in" height="6in"><Layout nx="3" ny="1" x0="0" y0="0" dx="4in" dy="0"/></Label-rectangle>
  </Template>
  <Template brand="Acme" part="600" size="US-Letter" _description="Cut short">
    <Label-rectangle id="0" width="4in" height="1in"><Layout nx="2" ny="10" x0="0.2in" y0="0.5in" dx="4.1in" dy="1in"/>
)";
  // The text breaks off inside part 600, yet the read still returns the sheets before it.
  const std::vector<LabelSheet> sheets = readTemplates(xml);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].name, "Acme 100");
  EXPECT_EQ(sheets[1].name, "Acme 101");
  // The equivalent takes its description and layout from part 100.
  EXPECT_EQ(sheets[1].description, "Mailing labels");
  const LabelSheet& s = sheets[1];
  EXPECT_EQ(s.paperSize, paper::A4);
  EXPECT_EQ(s.count(), 21);
  // Label 20 is the last of 3 × 7 = 21, in column 3 and row 7. Its right edge is at 7.25 + 2 × 66
  // + 63.5 mm, and its bottom at 15.15 + 6 × 38.1 + 38.1 mm, both converted to points by / 25.4 ×
  // 72.
  EXPECT_NEAR(s.label(20).right(), (7.25 + 2 * 66 + 63.5) / 25.4 * 72, 1e-9);
  EXPECT_NEAR(s.label(20).bottom(), (15.15 + 7 * 38.1) / 25.4 * 72, 1e-9);
}

TEST(TemplateFiles, TheSystemsProductsJoinTheCatalogueAfterTheBuiltIns) {
  if (templateFolders().isEmpty()) GTEST_SKIP() << "glabels-data is not installed";
  const auto& all = labelSheets();
  // The catalogue begins with the built-ins in their own order; the file products follow.
  ASSERT_GT(all.size(), builtInSheets().size());
  for (size_t i = 0; i < builtInSheets().size(); ++i) EXPECT_EQ(all[i].name, builtInSheets()[i].name);
  // The files hold products the built-ins already are, under their own spelling ("Avery 5160");
  // the catalogue keeps only the built-in record of each, and each file product once.
  QSet<QString> builtIn, seen;
  // Each built-in is matched both by its bare name and by brand plus name, lowercased.
  for (const LabelSheet& b : builtInSheets()) builtIn << b.name.toLower() << (b.brand + ' ' + b.name).toLower();
  const std::vector<LabelSheet> read = readTemplateFolders(templateFolders());
  // At least one file product must carry a built-in's name, or the checks below would prove
  // nothing.
  EXPECT_TRUE(std::any_of(read.begin(), read.end(), [&](const LabelSheet& s) { return builtIn.contains(s.name.toLower()); }));
  // Past the built-ins, no name may match a built-in or repeat an earlier one, ignoring case.
  for (size_t i = builtInSheets().size(); i < all.size(); ++i) {
    const QString name = all[i].name.toLower();
    EXPECT_FALSE(builtIn.contains(name)) << all[i].name.toStdString();
    EXPECT_FALSE(seen.contains(name)) << all[i].name.toStdString();
    seen << name;
  }
}
