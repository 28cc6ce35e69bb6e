// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppError.h"
#include "editing/DetailPage.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"

#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

namespace {

// Fills sixteen fields with distinct values so that each printed position can be checked. The
// trailing spaces on the last name exercise trimming.
ContactFields annLee() {
  ContactFields f;
  f[FName] = "Ann";
  f[MiddleInit] = "Q";
  f[LName] = "Lee  ";  // printed trimmed
  f[FStreet] = "12 Oak St";
  f[SStreet] = "Apt 4";
  f[City] = "Springfield";
  f[State] = "IL";
  f[Zip] = "62701";
  f[Country] = "USA";
  f[HPhone] = "555-555-1234";
  f[CPhone] = "555-555-9876";
  f[WPhone] = "555-555-0000";
  f[Email] = "ann@example.com";
  f[Birthdate] = "04/10/1980";
  f[Category] = "Christmas;Golf";
  f[Notes] = "Likes tea";
  return f;
}

// Returns the line whose lineOnPage equals lineNo, or null when the page has none. Numbers here
// start at 1, and .at throws on a document or page index that does not exist.
const PrintedLine* lineAt(const RecordingSurface& s, int doc, int page, int lineNo) {
  for (const auto& l : s.documents().at(doc).pages.at(page).lines)
    if (l.lineOnPage == lineNo) return &l;
  return nullptr;
}

// Runs one print job when constructed. The fake dialog is answered with the copy count, and ok
// records whether printContactDetails returned Printed.
struct Printed {
  FakePlatform fake;
  bool ok = false;
  // The fields-only form wraps the fields in a request with a fixed report date and no selection.
  explicit Printed(const ContactFields& fields, int copies = 1) : Printed({fields, "3/1/26", std::nullopt}, copies) {}
  explicit Printed(const DetailPrintRequest& request, int copies = 1) {
    fake.answerPrint(copies);
    auto device = fake.printDevice();
    ok = printContactDetails(fake, *device, request) == JobResult::Printed;
  }
  // Arguments run line first, then column, then document and page, whereas textAt itself takes
  // document, page, line, column.
  QString at(int line, int column, int doc = 0, int page = 0) const {
    return fake.surface.textAt(doc, page, line, column);
  }
};

}  // namespace

TEST(DetailPage, HeadingsStandInTheirColumnsAndSizes) {
  Printed p(annLee());
  ASSERT_TRUE(p.ok);
  ASSERT_EQ(p.fake.surface.finishedDocuments(), 1) << p.fake.surface.dump().toStdString();
  const auto& doc = p.fake.surface.documents()[0];
  EXPECT_EQ(doc.orientation, 1);
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(p.at(4, 22), "Zentrova");
  EXPECT_EQ(lineAt(p.fake.surface, 0, 0, 4)->fontSize, 16);
  EXPECT_EQ(p.at(6, 27), "Contact Details");
  EXPECT_EQ(lineAt(p.fake.surface, 0, 0, 6)->fontSize, 14);
  EXPECT_EQ(p.at(10, 35), "Date of report:");
  EXPECT_EQ(p.at(10, 51), "3/1/26");
  EXPECT_EQ(lineAt(p.fake.surface, 0, 0, 10)->fontSize, 10);
  EXPECT_EQ(p.at(12, 8), QString(70, u'_'));
  EXPECT_EQ(p.at(39, 8), QString(70, u'_'));
  for (int n : {1, 2, 3}) EXPECT_EQ(lineAt(p.fake.surface, 0, 0, n)->fontSize, 12);
  // The blank lines keep the size of the heading above them, so they space it as printed.
  EXPECT_EQ(lineAt(p.fake.surface, 0, 0, 5)->fontSize, 16);
  for (int n : {7, 8, 9}) EXPECT_EQ(lineAt(p.fake.surface, 0, 0, n)->fontSize, 14) << n;
  for (int n = 11; n <= 39; ++n) EXPECT_EQ(lineAt(p.fake.surface, 0, 0, n)->fontSize, 12) << n;
  // Blank lines are emitted too, so the page has exactly 39 lines.
  EXPECT_EQ(doc.pages[0].lines.size(), 39u);
  for (const auto& l : doc.pages[0].lines) EXPECT_EQ(l.fontName, "Courier New");
}

// Each value starts two columns after its label ends. "Country:" is 8 characters at column 8,
// ending at 15, so "USA" is at 18. "Birthdate:" is 10 characters at 40, so its value is at 52.
// "Email Address:" is 14 characters at 8, so its value is at 24.
TEST(DetailPage, ContactLinesAndColumns) {
  Printed p(annLee());
  EXPECT_EQ(p.at(15, 8), "Ann Q Lee");
  // The two street fields are joined by two spaces.
  EXPECT_EQ(p.at(17, 8), "12 Oak St  Apt 4");
  EXPECT_EQ(p.at(19, 8), "Springfield, IL  62701");
  EXPECT_EQ(p.at(22, 8), "Country:");
  EXPECT_EQ(p.at(22, 18), "USA");
  EXPECT_EQ(p.at(22, 40), "Birthdate:");
  EXPECT_EQ(p.at(22, 52), "04/10/1980");
  EXPECT_EQ(p.at(25, 8), "Home Phone:");
  EXPECT_EQ(p.at(25, 21), "555-555-1234");
  EXPECT_EQ(p.at(25, 37), "Cell:");
  EXPECT_EQ(p.at(25, 44), "555-555-9876");
  EXPECT_EQ(p.at(25, 60), "Work:");
  EXPECT_EQ(p.at(25, 67), "555-555-0000");
  EXPECT_EQ(p.at(28, 8), "Email Address:");
  EXPECT_EQ(p.at(28, 24), "ann@example.com");
  EXPECT_EQ(p.at(31, 8), "Category:");
  EXPECT_EQ(p.at(31, 19), "Christmas;Golf");
  EXPECT_EQ(p.at(35, 8), "Notes:");
  EXPECT_EQ(p.at(35, 16), "Likes tea");
  const QStringList text = p.fake.surface.pageText(0, 0);
  // pageText is 0-based, so line n is text[n - 1]. Every listed line must be empty.
  for (int blank : {13, 14, 16, 18, 20, 21, 23, 24, 26, 27, 29, 30, 32, 33, 34, 36, 37, 38})
    EXPECT_EQ(text[blank - 1], "") << blank;
}

// An address book file's name parts: prefix and suffix around the name, the organisation in
// the line under it, and a company's contact named by its organisation alone.
TEST(DetailPage, NamePartsAndTheOrganisationUnderTheName) {
  Printed person({annLee(), "3/1/26", std::nullopt, "US", "Dr.", "Jr.", "Lee Dental"});
  EXPECT_EQ(person.at(15, 8), "Dr. Ann Q Lee Jr.");
  EXPECT_EQ(person.at(16, 8), "Lee Dental");
  EXPECT_EQ(person.at(17, 8), "12 Oak St  Apt 4");
  ContactFields company = annLee();
  company[FName] = company[MiddleInit] = "";
  company[LName] = "Lee Dental";
  Printed alone({company, "3/1/26", std::nullopt, "US", "", "", "Lee Dental"});
  EXPECT_EQ(alone.at(15, 8), "Lee Dental");
  EXPECT_EQ(alone.fake.surface.pageText(0, 0)[15], "");
}

TEST(DetailPage, CategoryAndNotesSplitAfterSixtyOneCharacters) {
  ContactFields f = annLee();
  QString category;
  // Letters cycle a to z, so a split at the wrong place shows up as a mismatch.
  for (int i = 0; i < 80; ++i) category += QChar(u'a' + i % 26);
  f[Category] = category;
  f[Notes] = QString(61, u'n');
  Printed p(f);
  EXPECT_EQ(p.at(31, 19), category.left(61));
  EXPECT_EQ(p.at(32, 19), category.mid(61));
  EXPECT_EQ(p.at(32, 19).size(), 19);
  EXPECT_EQ(p.at(35, 16), QString(61, u'n'));
  EXPECT_EQ(p.fake.surface.pageText(0, 0)[35], "");  // line 36 stays empty

  f[Notes] = QString(61, u'n') + "tail of the notes";
  Printed longNotes(f);
  EXPECT_EQ(longNotes.at(35, 16), QString(61, u'n'));
  EXPECT_EQ(longNotes.at(36, 16), "tail of the notes");
}

// The empty middle initial leaves "Ann  Lee". The empty city and state leave a comma, one space,
// nothing, then two spaces before the zip. An empty birthdate prints nothing at column 52.
TEST(DetailPage, EmptyFieldsLeaveTheirJoinersStanding) {
  ContactFields f;
  f[FName] = "Ann";
  f[LName] = "Lee";
  f[Zip] = "62701";
  Printed p(f);
  EXPECT_EQ(p.at(15, 8), "Ann  Lee");
  EXPECT_EQ(p.at(19, 8), ",   62701");
  EXPECT_EQ(p.at(22, 52), "");
}

// Copies are pages of one document, not separate documents: two copies give two identical pages.
TEST(DetailPage, EachCopyIsAPageOfOneDocument) {
  Printed p(annLee(), 2);
  ASSERT_EQ(p.fake.surface.documents().size(), 1u);
  const auto& doc = p.fake.surface.documents()[0];
  ASSERT_EQ(doc.pages.size(), 2u);
  EXPECT_EQ(p.fake.surface.pageText(0, 0), p.fake.surface.pageText(0, 1));
}

// A cancelled dialog returns something other than Printed, prints nothing, shows no message, and
// records only the dialog event.
TEST(DetailPage, CancelledDialogPrintsNothingAndSaysNothing) {
  FakePlatform fake;
  fake.cancelPrint();
  auto device = fake.printDevice();
  EXPECT_NE(printContactDetails(fake, *device, {annLee(), "3/1/26", std::nullopt}), JobResult::Printed);
  EXPECT_TRUE(fake.surface.documents().empty());
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(fake.events, QStringList{"print-dialog"});
}

// With selection chosen, the selected text prints once, after an empty first line, on a single
// page even though three copies were asked for.
TEST(DetailPage, SelectionPrintsTheSelectedTextAlone) {
  FakePlatform fake;
  fake.answerPrint(3, true);
  auto device = fake.printDevice();
  EXPECT_EQ(printContactDetails(fake, *device, {annLee(), "3/1/26", QString("Oak St")}), JobResult::Printed);
  ASSERT_EQ(fake.surface.documents().size(), 1u);
  EXPECT_EQ(fake.surface.pageText(0, 0), (QStringList{"", "Oak St"}));
  EXPECT_EQ(fake.surface.documents()[0].pages.size(), 1u);
}

// Selection with no selected text (nullopt, as when no text box has focus) prints nothing and
// shows no message.
TEST(DetailPage, SelectionWithoutAFocusedTextBoxPrintsNothing) {
  FakePlatform fake;
  fake.answerPrint(1, true);
  auto device = fake.printDevice();
  EXPECT_NE(printContactDetails(fake, *device, {annLee(), "3/1/26", std::nullopt}), JobResult::Printed);
  EXPECT_TRUE(fake.surface.documents().empty());
  EXPECT_TRUE(fake.messages.empty());
}

// The surface throws AppError on its tenth line. The job must return Failed, leave its one started
// document marked killed, and show one exclamation message.
TEST(DetailPage, PrinterFailureShowsThePrinterMessage) {
  // A printer that fails on the tenth line of the page.
  struct Failing : RecordingSurface {
    int lines = 0;
    void printLine(const PrintLine& items) override {
      if (++lines == 10) throw AppError{Err::PrinterError};
      RecordingSurface::printLine(items);
    }
  };
  struct Broken : PrintDevice {
    Failing s;
    PrintSurface& surface() override { return s; }
    // The default dialog result still lets the job start printing, as the one started document
    // shows.
    PrintDialogResult showDialog(const PrintDialogRequest&) override { return {}; }
  } broken;
  FakePlatform fake;
  EXPECT_EQ(printContactDetails(fake, broken, {annLee(), "3/1/26", std::nullopt}), JobResult::Failed);
  ASSERT_EQ(broken.s.documents().size(), 1u);
  EXPECT_TRUE(broken.s.documents()[0].killed);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "A printer problem exists.  Check printer.");
  EXPECT_EQ(fake.messages[0].title, "Printer error.");
  EXPECT_EQ(fake.messages[0].icon(), mb::Exclamation);
}

// On the written PDF: columns are whole character advances of the line's own size
// (Courier at 12 pt advances 7.2 pt), and the larger headings sit above the body.
TEST(DetailPagePdf, ColumnsAndSizesLandOnThePaper) {
  // Prints to a real PDF and reads back the word positions, so column numbers can be checked as
  // distances on the paper.
  QTemporaryDir dir;
  const QString pdf = dir.filePath("details.pdf");
  {
    // The job runs in its own block, so the fake and the device are destroyed before the file is
    // read.
    FakePlatform fake;
    fake.printToPdf(pdf);
    fake.answerPrint(1);
    auto device = fake.printDevice();
    ContactFields f = annLee();
    f[Category] = QString(61, u'c') + "tailword";
    ASSERT_EQ(printContactDetails(fake, *device, {f, "3/1/26", std::nullopt}), JobResult::Printed);
  }
  const PdfContent content = readPdfWords(pdf);
  ASSERT_EQ(content.pages.size(), 1u);
  auto word = [&](const QString& t) -> const PdfWord* {
    for (const auto& w : content.words)
      if (w.text == t) return &w;
    return nullptr;
  };
  const PdfWord* country = word("Country:");
  const PdfWord* usa = word("USA");
  const PdfWord* birth = word("Birthdate:");
  const PdfWord* email = word("Email");
  const PdfWord* address = word("ann@example.com");
  const PdfWord* category = word("Category:");
  const PdfWord* tail = word("tailword");
  const PdfWord* heading = word("Zentrova");
  const PdfWord* details = word("Details");
  ASSERT_TRUE(country && usa && birth && email && address && category && tail && heading && details);
  // A Courier advance is 0.6 of the point size. The gaps expected are column 18 minus 8 = 10
  // advances (72 pt), 40 − 8 = 32, 24 − 8 = 16 and 19 − 8 = 11.
  const double adv12 = 0.6 * 12;
  EXPECT_NEAR(usa->xMin - country->xMin, 10 * adv12, 1.0);
  EXPECT_NEAR(birth->xMin - country->xMin, 32 * adv12, 1.0);
  EXPECT_NEAR(address->xMin - email->xMin, 16 * adv12, 1.0);
  EXPECT_NEAR(tail->xMin - category->xMin, 11 * adv12, 1.0);  // second category line, column 19
  EXPECT_GT(tail->yMin, category->yMax - 1);
  // Heading in 16 pt at column 22: 21 advances of 9.6 pt right of column 1 of the body.
  EXPECT_NEAR(heading->xMin - (country->xMin - 7 * adv12), 21 * 0.6 * 16, 1.0);
  // The heading's height scales by 16/12 against a 12 pt body word, within 1.5 pt.
  EXPECT_NEAR(heading->yMax - heading->yMin, (country->yMax - country->yMin) * 16.0 / 12.0, 1.5);
  EXPECT_LT(heading->yMax, details->yMin + 1);
  EXPECT_LT(details->yMax, country->yMin);
}

TEST(DetailPage, AnAddressAbroadTakesItsCountrysBlockAndCountryLine) {
  struct Case {
    const char* home;
    const char* street2;
    const char* city;
    const char* zip;
    const char* country;
    // Maps each line number to the expected trimmed text. Lines not in the map must be empty.
    std::map<int, QString> rows;  // lines 17 to 21
    QString countryLine;
  };
  const Case cases[] = {
      // Three lines or fewer keep the page's spacing.
      {"US", "Hinterhaus", "Berlin", "10115", "Deutschland",
       {{17, "Hauptstraße 5"}, {19, "Hinterhaus"}, {21, "10115 BERLIN"}}, "GERMANY"},
      {"GB", "", "London", "W11 2EU", "",
       {{17, "Hauptstraße 5"}, {19, "LONDON"}, {21, "W11 2EU"}}, ""},
      // Four lines stand one under the other.
      {"US", "Flat 3", "London", "W11 2EU", "UK",
       {{17, "Hauptstraße 5"}, {18, "Flat 3"}, {19, "LONDON"}, {20, "W11 2EU"}}, "UNITED KINGDOM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    ContactFields f = annLee();
    f[FStreet] = "Hauptstraße 5";
    f[SStreet] = c.street2;
    f[City] = c.city;
    f[State] = "";
    f[Zip] = c.zip;
    f[Country] = c.country;
    FakePlatform fake;
    fake.answerPrint(1);
    auto device = fake.printDevice();
    ASSERT_EQ(printContactDetails(fake, *device, {f, "3/1/26", std::nullopt, c.home}), JobResult::Printed);
    const auto& page = fake.surface.documents().at(0).pages.at(0);
    // Whatever the block's height, the page stays 39 lines long and the birthdate keeps its
    // column.
    EXPECT_EQ(page.lines.size(), 39u);  // the page keeps its length
    EXPECT_EQ(fake.surface.textAt(0, 0, 15, 8), "Ann Q Lee");
    for (int n = 17; n <= 21; ++n) {
      const auto row = c.rows.find(n);
      EXPECT_EQ(fake.surface.pageText(0, 0)[n - 1].trimmed(), row == c.rows.end() ? QString() : row->second) << n;
    }
    EXPECT_EQ(fake.surface.textAt(0, 0, 22, 18), c.countryLine.isEmpty() ? QString(c.country) : c.countryLine);
    EXPECT_EQ(fake.surface.textAt(0, 0, 22, 52), "04/10/1980");
  }
}
