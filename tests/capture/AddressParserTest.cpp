// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/AddressParser.h"
#include "support/FakePlatform.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct Case {
  std::array<QString, 5> lines;
  // First name|initial|last name|street 1|street 2|city|state|zip|country, as Add Contact gets them.
  const char* parts;
  const char* shortened;
};

const Case kCases[] = {
    // Suffixes and unit words in any case, as whole words; the unit goes to street 2.
    {{"Ann Lee", "123 Main St Apt 2", "Springfield, IL 62701"}, "Ann||Lee|123 Main St|Apt 2|Springfield|IL|62701|", ""},
    {{"Ann Lee", "45 Stanley pl Rear", "Springfield, IL 62701"}, "Ann||Lee|45 Stanley pl|Rear|Springfield|IL|62701|", ""},
    {{"Ann Lee", "161 N. Clark St. Ste 4800", "Chicago, IL 60601"}, "Ann||Lee|161 N Clark St|Ste 4800|Chicago|IL|60601|", ""},
    {{"Ann Lee", "2100 Lincoln Park West Unit 10FN", "Chicago IL 60614"},
     "Ann||Lee|2100 Lincoln Park West|Unit 10FN|Chicago|IL|60614|", ""},
    {{"Ann Lee", "10 S Dearborn St 25th Flr", "Chicago IL 60603"}, "Ann||Lee|10 S Dearborn St|25th Flr|Chicago|IL|60603|", ""},
    // Directions and route numbers stay with the street.
    {{"Ann Lee", "2101 1st Avenue North", "Birmingham, AL 35203"}, "Ann||Lee|2101 1st Avenue North||Birmingham|AL|35203|", ""},
    {{"Ann Lee", "1800 M Street, NW", "Washington, DC 20036"}, "Ann||Lee|1800 M Street NW||Washington|DC|20036|", ""},
    {{"Ann Lee", "5801 North Highway 763", "Columbia, MO 65202"}, "Ann||Lee|5801 North Highway 763||Columbia|MO|65202|", ""},
    {{"Ann Lee", "1341 State Road 75", "Labelle, FL 33935"}, "Ann||Lee|1341 State Road 75||Labelle|FL|33935|", ""},
    {{"Ann Lee", "3904 Route # A", "Columbia, MO 65202"}, "Ann||Lee|3904 Route # A||Columbia|MO|65202|", ""},
    {{"Ann Lee", "254 U.S. Highway No 202", "Flemington, NJ 08822"}, "Ann||Lee|254 US Highway No 202||Flemington|NJ|08822|", ""},
    // Box lines are street lines and cost nothing after them.
    {{"Ann Lee", "P.O.Box 460", "Reno, NV 89504"}, "Ann||Lee|PO Box 460||Reno|NV|89504|", ""},
    {{"Ann Lee", "PO Box 7", "Reno, NV 89504"}, "Ann||Lee|PO Box 7||Reno|NV|89504|", ""},
    {{"Ann Lee", "po box 77", "Reno, NV 89504"}, "Ann||Lee|PO Box 77||Reno|NV|89504|", ""},
    {{"Ann Lee", "P O Box 12", "Reno, NV 89504"}, "Ann||Lee|PO Box 12||Reno|NV|89504|", ""},
    {{"Ann Lee", "Post Office Box 5", "Reno, NV 89504"}, "Ann||Lee|Post Office Box 5||Reno|NV|89504|", ""},
    {{"Ann Lee", "Box # 63", "Reno, NV 89504"}, "Ann||Lee|Box # 63||Reno|NV|89504|", ""},
    // The last line is found by its shape; other lines go to street 2.
    {{"Ann Lee", "One S. Dearborn St.", "Chicago, IL 60603"}, "Ann||Lee|One S Dearborn St||Chicago|IL|60603|", ""},
    {{"Ann Lee", "c/o Acme Corp", "One S. Dearborn St.", "Chicago, IL 60603"},
     "Ann||Lee|One S Dearborn St|c/o Acme Corp|Chicago|IL|60603|", ""},
    {{"Ann Lee", "Acme", "Bldg 4", "9 Elm Rd", "Chicago, IL 60603"}, "Ann||Lee|9 Elm Rd|Acme, Bldg 4|Chicago|IL|60603|", ""},
    // A state and a ZIP only when they look like one; the country after them.
    {{"Ann Lee", "9 Elm Rd", "Springfield IL 627011234 USA"}, "Ann||Lee|9 Elm Rd||Springfield|IL|62701-1234|USA", ""},
    {{"Ann Lee", "9 Elm Rd", "Apartment 12", "Springfield"}, "Ann||Lee|9 Elm Rd|Apartment 12|Springfield|||", ""},
    {{"Ann Lee", "9 Elm Rd", "Springfield, Illinois 62701", "United States"},
     "Ann||Lee|9 Elm Rd||Springfield|IL|62701|United States", ""},
    // Titles are whole words in any case; blanks run together.
    {{"Mrinal Sen"}, "Mrinal||Sen||||||", ""},
    {{"Msizi Dube"}, "Msizi||Dube||||||", ""},
    {{"Dr Drew Carey"}, "Drew||Carey||||||", ""},
    {{"MS KEITHA M ARNOLD"}, "KEITHA|M|ARNOLD||||||", ""},
    {{"Mr. and Mrs. John Smith"}, "John||Smith||||||", ""},
    {{"John   Q.  Smith"}, "John|Q|Smith||||||", ""},
    {{"Mary Ann Smith"}, "Mary||Ann Smith||||||", ""},
    // Too long: the postal abbreviations first, then a cut, and the field is named.
    {{"Christopher Montgomery-Wellington", "9 Elm Rd", "North Little Rock, AR 72114"},
     "Christopher||Montgomery-Welli|9 Elm Rd||N Little Rock|AR|72114|", "Last Name, City"},
};

}  // namespace

TEST(AddressParser, ReadsAddressesAsPeopleTypeThem) {
  for (const Case& c : kCases) {
    const capture::ParsedAddress parsed = capture::parseTypedAddress(c.lines);
    const capture::FittedAddress fitted = capture::fitAddressToFields(parsed.fields);
    QStringList parts;
    for (int f = FName; f <= Country; ++f) parts << fitted.fields[f];
    EXPECT_EQ(parts.join(u'|').toStdString(), c.parts);
    EXPECT_EQ(capture::shortenedNames(fitted.shortened).toStdString(), c.shortened) << c.parts;
  }
}

// Blocks from abroad: read in the shape of the country the last line names, or of the home
// country when it names none. Parts as Add Contact gets them, before fitting to the .DAT widths.
TEST(AddressParser, ReadsBlocksInTheirCountrysShape) {
  struct Foreign {
    const char* home;
    std::array<QString, 5> lines;
    const char* parts;  // street 1|street 2|city|state|zip|country
  };
  const Foreign cases[] = {
      {"US", {"Klaus Müller", "Hauptstraße 5", "10115 Berlin", "GERMANY"}, "Hauptstraße 5||Berlin||10115|GERMANY"},
      {"US", {"Marie Dubois", "12 rue de la Paix", "75008 PARIS", "France"}, "12 rue de la Paix||PARIS||75008|France"},
      {"US", {"Luca Rossi", "Via Roma 10", "10121 Torino TO", "IT"}, "Via Roma 10||Torino|TO|10121|IT"},
      {"US", {"Jane Doe", "Flat 3, 12 High St", "LONDON", "W11 2EU", "United Kingdom"},
       "Flat 3, 12 High St||LONDON||W11 2EU|United Kingdom"},
      {"US", {"Jean Tremblay", "100 Queen St W", "Toronto, ON M5H 2N2", "Canada"},
       "100 Queen St W||Toronto|ON|M5H 2N2|Canada"},
      {"US", {"Jean Tremblay", "100 Queen St W", "TORONTO ON  M5H 2N2", "CANADA"},
       "100 Queen St W||TORONTO|ON|M5H 2N2|CANADA"},
      {"US", {"Seán Murphy", "12 Main Street", "Dublin 2", "D02 X285", "Ireland"},
       "12 Main Street||Dublin 2||D02 X285|Ireland"},
      {"US", {"Ann Lee", "c/o Acme", "1 George St", "SYDNEY NSW 2000", "AUSTRALIA"},
       "1 George St|c/o Acme|SYDNEY|NSW|2000|AUSTRALIA"},
      // No country named: the home country's shape.
      {"DE", {"Klaus Müller", "Hauptstraße 5", "10115 Berlin"}, "Hauptstraße 5||Berlin||10115|"},
      // A line in no known shape above the country is the town.
      {"US", {"Klaus Müller", "Hauptstraße 5", "Berlin", "Deutschland"}, "Hauptstraße 5||Berlin|||Deutschland"},
      // From the United States a state is no country, and a US block reads as it always has.
      {"US", {"Ann Lee", "9 Elm Rd", "Atlanta", "Georgia"}, "9 Elm Rd|Georgia|Atlanta|||"},
      {"US", {"Ann Lee", "123 Main St Apt 2", "Springfield, IL 62701", "USA"}, "123 Main St|Apt 2|Springfield|IL|62701|USA"},
      {"DE", {"Ann Lee", "123 Main St Apt 2", "Springfield, IL 62701", "USA"}, "123 Main St|Apt 2|Springfield|IL|62701|USA"},
  };
  for (const Foreign& c : cases) {
    const capture::ParsedAddress parsed = capture::parseTypedAddress(c.lines, c.home);
    QStringList parts;
    for (int f = FStreet; f <= Country; ++f) parts << parsed.fields[f];
    EXPECT_EQ(parts.join(u'|').toStdString(), c.parts) << c.lines[1].toStdString();
    EXPECT_EQ(parsed.fields[LName].isEmpty(), false);
  }
}

TEST(AddressParser, AllLinesEmptyGiveAnEmptyContact) {
  const capture::ParsedAddress p = capture::parseTypedAddress({});
  EXPECT_FALSE(p.refused);
  EXPECT_EQ(p.fields, ContactFields{});
}

TEST(AddressParser, LineOneWithoutABlankIsRefusedWithABeepAndNoWindow) {
  FakePlatform fake;
  EXPECT_FALSE(capture::addressForNewContact({"Smith", "123 Main st Apt 5", "", "", ""}, "US", fake));
  EXPECT_EQ(fake.events, (QStringList{"beep", "message:Incorrect entry"}));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "Line 1 must contain a space.");
  EXPECT_EQ(fake.messages[0].flags, mb::OK);

  fake.events.clear();
  const auto parts = capture::addressForNewContact({"", "123 Main st", "", "", ""}, "US", fake);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->fields[FStreet], "123 Main st");
  EXPECT_TRUE(fake.events.isEmpty());
}
