// SPDX-License-Identifier: GPL-3.0-or-later
// The two documents the build makes: found from the build tree, and holding their text.
#include "capture/LookUps.h"
#include "capture/ShippedDocuments.h"
#include "capture/SystemInfo.h"
#include "capture/AddressParser.h"
#include "editing/FieldChecks.h"
#include "printing/PrintFailure.h"
#include "printing/SheetCatalogue.h"
#include "support/PdfWords.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

namespace {

// Resolves a shipped document from the test program's folder, as the program finds it in the build
// tree; the result is empty when the document is not there.
QString documentPath(const char* name) {
  return capture::shippedDocument(name, QCoreApplication::applicationDirPath());
}

// The words of each printed line, left to right, joined by single blanks.
std::vector<QString> linesOf(const PdfContent& pdf) {
  // Words are grouped by page and by their bottom edge rounded to a whole unit, so words on one
  // printed line share a key; the map yields the rows in order of page, then of that rounded
  // value.
  std::map<std::pair<int, int>, std::vector<const PdfWord*>> rows;
  // Words with yMax 99.6 and 100.4 both round to 100 and share a row, while 100.4 and 100.6 fall
  // into rows 100 and 101.
  for (const PdfWord& w : pdf.words) rows[{w.page, int(std::lround(w.yMax))}].push_back(&w);
  std::vector<QString> lines;
  for (auto& [at, words] : rows) {
    // Within a row, words are put left to right by their left edge before they are joined.
    std::sort(words.begin(), words.end(), [](auto* a, auto* b) { return a->xMin < b->xMin; });
    QStringList texts;
    for (const PdfWord* w : words) texts << w->text;
    lines.push_back(texts.join(' '));
  }
  return lines;
}

// Pairs a place name with the two-letter code the state sheet must print beside it.
struct Code {
  const char* name;
  const char* code;
};

// Every state, the capital, the territories and the military "states" of the postal service.
constexpr Code kCodes[] = {
    {"Alabama", "AL"}, {"Alaska", "AK"}, {"Arizona", "AZ"}, {"Arkansas", "AR"}, {"California", "CA"},
    {"Colorado", "CO"}, {"Connecticut", "CT"}, {"Delaware", "DE"}, {"District of Columbia", "DC"},
    {"Florida", "FL"}, {"Georgia", "GA"}, {"Hawaii", "HI"}, {"Idaho", "ID"}, {"Illinois", "IL"},
    {"Indiana", "IN"}, {"Iowa", "IA"}, {"Kansas", "KS"}, {"Kentucky", "KY"}, {"Louisiana", "LA"},
    {"Maine", "ME"}, {"Maryland", "MD"}, {"Massachusetts", "MA"}, {"Michigan", "MI"}, {"Minnesota", "MN"},
    {"Mississippi", "MS"}, {"Missouri", "MO"}, {"Montana", "MT"}, {"Nebraska", "NE"}, {"Nevada", "NV"},
    {"New Hampshire", "NH"}, {"New Jersey", "NJ"}, {"New Mexico", "NM"}, {"New York", "NY"},
    {"North Carolina", "NC"}, {"North Dakota", "ND"}, {"Ohio", "OH"}, {"Oklahoma", "OK"}, {"Oregon", "OR"},
    {"Pennsylvania", "PA"}, {"Rhode Island", "RI"}, {"South Carolina", "SC"}, {"South Dakota", "SD"},
    {"Tennessee", "TN"}, {"Texas", "TX"}, {"Utah", "UT"}, {"Vermont", "VT"}, {"Virginia", "VA"},
    {"Washington", "WA"}, {"West Virginia", "WV"}, {"Wisconsin", "WI"}, {"Wyoming", "WY"},
    {"American Samoa", "AS"}, {"Guam", "GU"}, {"Northern Mariana Islands", "MP"}, {"Puerto Rico", "PR"},
    {"U.S. Virgin Islands", "VI"}, {"Federated States of Micronesia", "FM"}, {"Marshall Islands", "MH"},
    {"Palau", "PW"}, {"Armed Forces Pacific", "AP"},
};

// Runs pdftotext with "-" to get the text on standard output, then collapses every run of
// whitespace to one blank, so phrases broken across lines still match.
QString plainText(const QString& pdf) { return runProgram("pdftotext", {pdf, "-"}).simplified(); }

}  // namespace

TEST(ShippedDocuments, StateSheetPrintsEachNameBesideItsCodeOnOnePage) {
  const QString path = documentPath(capture::kStateSheet);
  ASSERT_FALSE(path.isEmpty()) << "the build makes the state sheet into share/zentrova";
  const PdfContent pdf = readPdfWords(path);
  // The sheet must fit on one page 612 points across, the width of letter paper at 72 points to
  // the inch.
  ASSERT_EQ(pdf.pages.size(), 1u);
  EXPECT_NEAR(pdf.pages[0].width, 612, 1);  // letter paper
  const std::vector<QString> lines = linesOf(pdf);
  for (const Code& c : kCodes) {
    // Both the pair and each line are padded with blanks, so only whole words match: " Kansas KS "
    // cannot be found inside "Arkansas KS".
    const QString pair = " " + QString::fromLatin1(c.name) + " " + c.code + " ";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return (" " + l + " ").contains(pair); }))
        << c.name;
  }
}

TEST(ShippedDocuments, ManualCoversEveryCommandWindowSettingAndMessage) {
  const QString path = documentPath(capture::kUserManual);
  ASSERT_FALSE(path.isEmpty()) << "the build makes the manual into share/zentrova";
  const QString text = plainText(path);

  // Every command the program lists in its help.
  int code = -1;
  const QString help = runProgram(ZENTROVA_BINARY, {"--help"}, &code);
  // Matches each help line that starts with two blanks and "zentrova ", then a lowercase name of
  // letters and hyphens followed by a blank; the name is captured.
  static const QRegularExpression commandRe(R"(^  zentrova ([a-z][a-z-]*) )", QRegularExpression::MultilineOption);
  int commands = 0;
  // The counter rises once per match, after that match's check.
  for (auto it = commandRe.globalMatch(help); it.hasNext(); ++commands) {
    const QString name = it.next().captured(1);
    EXPECT_TRUE(text.contains("zentrova " + name)) << name.toStdString();
  }
  // With too few matches the loop would pass while checking almost nothing, so at least eight
  // commands are required.
  EXPECT_GE(commands, 8);

  for (const char* window : {"Add Contact", "Contact Information", "About Zentrova", "Print Preview"})
    EXPECT_TRUE(text.contains(window)) << window;
  // Each look-up setting's name and its fallback address must both appear in the manual.
  for (const capture::LookUpSetting& s : capture::kLookUpSettings) {
    EXPECT_TRUE(text.contains(s.address.name)) << s.address.name;
    // pdftotext joins a word broken at a line's end without its hyphen.
    EXPECT_TRUE(QString(text).remove('-').contains(QString(s.address.fallback).remove('-'))) << s.address.fallback;
  }
  // Each message is simplified like the text, so a message holding line breaks still matches.
  for (const QString& message : {capture::kLine1NeedsSpace, capture::kSystemInfoUnavailable, kPrinterProblem,
                                 kDateFormatMessage})
    EXPECT_TRUE(text.contains(message.simplified())) << message.toStdString();

  // Every built-in sheet, in the table made from the catalogue.
  for (const LabelSheet& sheet : builtInSheets())
    EXPECT_TRUE(text.contains(QRegularExpression("\\b" + sheet.name + "\\b"))) << sheet.name.toStdString();

  // A picture of each window.
  const QString images = runProgram("pdfimages", {"-list", path});
  // pdfimages -list prints one row per image, beginning with its page and image numbers and the
  // type "image"; at least four such rows are required.
  EXPECT_GE(images.count(QRegularExpression(R"(^\s+\d+\s+\d+ image)", QRegularExpression::MultilineOption)), 4)
      << images.toStdString();
}
