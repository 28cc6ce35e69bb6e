// SPDX-License-Identifier: GPL-3.0-or-later
// One reader for every header layout: which layout a header names, and what each data line
// of such a file becomes.
#include "exchange/LayoutImport.h"
#include "core/AppError.h"
#include "ExporterFiles.h"

#include <gtest/gtest.h>

using namespace importing;
using namespace exporters;

namespace {

// Both header lines and data lines are turned into cells through the first row that readCsv gives.
CsvRow row(const QString& text) { return readCsv(text).front(); }

// A skipped line leaves `fields` empty.
struct Read {
  ReadingPlan plan;
  std::optional<ContactFields> fields;
};

// The header is recognised first and the line is then read with that plan, whatever kind of
// recognition came out.
Read readOne(const QString& header, const QString& line) {
  Read r{recognise(row(header)), std::nullopt};
  r.fields = readLine(r.plan, row(line));
  return r;
}

// A recognised layout gives its number, a header taken by name gives 0, and any other kind gives
// -1. So "Company,Phone,Fax", which has no layout, gives -1. An AppError thrown by recognise is
// passed on.
int layoutOf(const QString& header) {
  const ReadingPlan plan = recognise(row(header));
  return plan.kind == Recognition::Layout ? plan.layout->number : plan.kind == Recognition::ByName ? 0 : -1;
}

}  // namespace

TEST(LayoutImport, EachExporterIsReadTheWayItsHeaderSays) {
  EXPECT_EQ(layoutOf(kYahoo), 1);
  EXPECT_EQ(layoutOf(kGoogleOutlookCsv), 2);
  EXPECT_EQ(layoutOf(kOutlookExpressChosen), 3);
  EXPECT_EQ(layoutOf(kOwnExport), 4);
  EXPECT_EQ(layoutOf(kNamesAndEmail), 5);
  // Headers a layout's test accepts but whose e-mail column lies elsewhere: taken by name.
  EXPECT_EQ(layoutOf(kOutlookCom), 0);       // passes the test of layout 2
  EXPECT_EQ(layoutOf(kWindowsLiveMail), 5);  // "Nickname,E-mail Address": not layout 3 (case counts)
  EXPECT_EQ(layoutOf(kGoogleCsv), 0);        // layout 5, no e-mail caption
  EXPECT_EQ(layoutOf(kThunderbird), 0);      // layout 5, "Primary Email"
  // Lowercase or uppercase captions match no layout but are still taken by name.
  EXPECT_EQ(layoutOf("first name,LAST NAME,email"), 0);
  EXPECT_EQ(layoutOf("Company,Phone,Fax"), -1);
}

TEST(LayoutImport, YahooTakesItsColumnsAndKeepsAQuotedCommaInItsCell) {
  // lineFor quotes every Yahoo cell, so "Lee, Jr" keeps its comma inside one cell.
  const Read r = readOne(kYahoo, lineFor(kYahoo, {{"First", "Ann"}, {"Middle", "marie"}, {"Last", "Lee, Jr"},
                                                  {"Email", "ann@example.com"}, {"Category", "Golf"},
                                                  {"Work", "555-1234"}, {"Mobile", "555-9876"},
                                                  {"Home Address", "12 Oak Street"}, {"Home City", "Ames"},
                                                  {"Home State", "ia"}, {"Home ZIP", "50010"},
                                                  {"Home Country", "USA"}, {"Birthday", "7/4/1976"}}));
  ASSERT_TRUE(r.fields);
  const ContactFields& f = *r.fields;
  EXPECT_EQ(f[FName], "Ann");
  // The middle name is cut to its first letter.
  EXPECT_EQ(f[MiddleInit], "m");  // the import keeps its case
  EXPECT_EQ(f[LName], "Lee, Jr");
  EXPECT_EQ(f[Email], "ann@example.com");
  EXPECT_EQ(f[Category], "Golf");
  // Yahoo gives only a Work phone here, and it fills both the home and the work phone.
  EXPECT_EQ(f[HPhone], "555-1234");
  EXPECT_EQ(f[WPhone], "555-1234");
  EXPECT_EQ(f[CPhone], "555-9876");
  EXPECT_EQ(f[FStreet], "12 Oak Street");
  EXPECT_EQ(f[City], "Ames");
  // The state is upper-cased, while the country is kept as it stands.
  EXPECT_EQ(f[State], "IA");
  EXPECT_EQ(f[Zip], "50010");
  EXPECT_EQ(f[Country], "USA");  // "Home Country", as Yahoo and this program's export name it
  EXPECT_EQ(f[Birthdate], "19760704");
  // columnsUsed lists the captions that the plan reads, starting from the header's first column.
  EXPECT_EQ(r.plan.columnsUsed.first(), "First");
  // A repeated header line and a short line.
  EXPECT_FALSE(readLine(r.plan, row(kYahoo)));
  // Cells missing from a short line read as empty, so the last name is still taken.
  const auto shortLine = readLine(r.plan, row("\"Bo\",\"\",\"Ray\""));
  ASSERT_TRUE(shortLine);
  EXPECT_EQ((*shortLine)[LName], "Ray");
}

TEST(LayoutImport, AddressListsEndTheLineAfterTheEmailWhateverItsDomain) {
  // For each domain, the e-mail cell ends up in Email and the cells after it go to their named
  // fields.
  for (const char* email : {"ann@example.de", "ann@example.com", "ann@example.co.uk"}) {
    const Read r = readOne(kOutlookExpressChosen, QString("Ann,Lee,Marie,%1,555-1234,Ames").arg(email));
    ASSERT_TRUE(r.fields) << email;
    EXPECT_EQ((*r.fields)[Email], email);
    // The middle initial is upper-cased for this layout, so "Marie" is stored as "M".
    EXPECT_EQ((*r.fields)[MiddleInit], "M");
    EXPECT_EQ((*r.fields)[HPhone], "555-1234");  // filled by name
    EXPECT_EQ((*r.fields)[City], "Ames");
  }
  const Read five = readOne(kNamesAndEmail, "Ann,Lee,Annie,ann@example.io,555-1234");
  ASSERT_TRUE(five.fields);
  EXPECT_EQ((*five.fields)[Email], "ann@example.io");
  EXPECT_EQ((*five.fields)[HPhone], "555-1234");
  // No e-mail, or no first or last name: skipped.
  EXPECT_FALSE(readLine(five.plan, row("Ann,Lee,Annie,,555-1234")));
  EXPECT_FALSE(readLine(five.plan, row(",Lee,,lee@example.com")));
  // Layout 5 skips lines that look like another header.
  EXPECT_FALSE(readLine(five.plan, row("Name,Lee,,lee@example.com")));
}

// This export's own line reads back field for field. The work phone loses the space before its
// extension, the birthdate "07-04-1976" becomes "19760704", and the state is upper-cased.
TEST(LayoutImport, OwnExportIsReadBackFieldForField) {
  const Read r = readOne(kOwnExport,
                         "Ann,M,Lee,12 Oak Street,Apt 4,Ames,ia,50010-1234,usa,555-1234,555-9876,555-0000 x12,"
                         "ann@example.com,07-04-1976,Golf;Christmas,\"Likes tea, not coffee\"");
  ASSERT_TRUE(r.fields);
  const ContactFields expected = {"Ann",          "M",        "Lee",        "12 Oak Street", "Apt 4",
                                  "Ames",         "IA",       "50010-1234", "usa",           "555-1234",
                                  "555-9876",     "555-0000x12", "ann@example.com", "19760704", "Golf;Christmas",
                                  "Likes tea, not coffee"};
  EXPECT_EQ(*r.fields, expected);
  // All 16 columns of the program's own header are used.
  EXPECT_EQ(r.plan.columnsUsed.size(), 16);
}

TEST(LayoutImport, AHeaderThatCannotBeReadStopsOrEndsQuietly) {
  // There are three outcomes for a header it cannot use: not compatible, no layout, or a thrown
  // AppError.
  EXPECT_EQ(recognise(row("Company Name,Phone,Fax")).kind, Recognition::NotCompatible);
  EXPECT_EQ(recognise(row("Company,Phone,Fax")).kind, Recognition::NoLayout);
  EXPECT_THROW(recognise(row("Nick Name,E-mail Addresses")), AppError);
  // Missing cells read as empty: a short layout-5 header still reads.
  const Read r = readOne("First Name,Last Name,Email,Phone", "Ann,Lee,ann@example.com");
  ASSERT_TRUE(r.fields);
  EXPECT_EQ(r.plan.layout->number, 5);
  EXPECT_EQ((*r.fields)[Email], "ann@example.com");
}

// When the address part columns are empty, the formatted text's lines fill street, street 2, city,
// zip and country in that order.
TEST(LayoutImport, GooglesFormattedAddressIsReadWhenItsPartsAreEmpty) {
  const Read r = readOne(kGoogleCsv, lineFor(kGoogleCsv, {{"First Name", "Oliver"}, {"Last Name", "Bennett"},
                                                          {"Address 1 - Label", "Home"},
                                                          {"Address 1 - Formatted",
                                                           "Flat 3\n5 Park Road\nLondon\nW11 2EU\nUK"}}));
  ASSERT_TRUE(r.fields);
  const ContactFields& f = *r.fields;
  EXPECT_EQ(f[FStreet], "Flat 3");
  EXPECT_EQ(f[SStreet], "5 Park Road");
  EXPECT_EQ(f[City], "London");
  EXPECT_EQ(f[Zip], "W11 2EU");
  EXPECT_EQ(f[Country], "UK");
  EXPECT_TRUE(r.plan.columnsUsed.contains("Address 1 - Formatted"));
  // Parts beat the formatted text.
  const Read parts = readOne(kGoogleCsv, lineFor(kGoogleCsv, {{"First Name", "Ann"}, {"Address 1 - City", "Ames"},
                                                              {"Address 1 - Formatted", "Elsewhere\nX"}}));
  ASSERT_TRUE(parts.fields);
  EXPECT_EQ((*parts.fields)[City], "Ames");
  EXPECT_EQ((*parts.fields)[FStreet], "");
}
