// SPDX-License-Identifier: GPL-3.0-or-later
// The cleaning rules an import applies to the values it takes from a line.
#include "contacts/CodePage.h"
#include "exchange/ImportCleaning.h"

#include <gtest/gtest.h>

using namespace importing;

TEST(ImportCleaning, BirthdatesBecomeYearMonthDay) {
  const struct {
    const char* in;
    QChar separator;
    const char* stored;
  } cases[] = {
      {"07-04-1976", u'-', "19760704"}, {"7-4-1976", u'-', "19760704"},   {"7/14/1976", u'/', "19760714"},
      {"12/1/1990", u'/', "19901201"},  {"1/2/1990", u'/', "19900102"},   {"", u'/', ""},
      {"12/25/1980", u'/', "19801225"},
  };
  for (const auto& c : cases) EXPECT_EQ(birthdateFromUsForm(c.in, c.separator), c.stored) << c.in;
  // An ISO date is no US date: the rearranged text fails the century test and is dropped.
  for (const char* s : {"1990-12-01"}) {
    ContactFields f;
    f[Birthdate] = s;
    clean(f, std::array{Clean::BirthdateSlash, Clean::CenturyTest}, 0);
    EXPECT_EQ(f[Birthdate], "") << s;
    f[Birthdate] = s;
    clean(f, std::array{Clean::BirthdateDash, Clean::CenturyTest}, 0);
    EXPECT_EQ(f[Birthdate], "") << s;
  }
  for (const char* s : {"1976-07-04", "19760704", "1976-07-04T00:00:00Z", "07/04/1976", "7-4-1976", "4.7.1976"})
    EXPECT_EQ(birthdateFromAnyForm(s), "19760704") << s;
  // A month and day without a year is kept with year 0000, which the century test lets pass.
  for (const char* s : {"--07-04", "--0704", "7/4", "07-04"}) {
    EXPECT_EQ(birthdateFromAnyForm(s), "00000704") << s;
    EXPECT_TRUE(centuryLooksValid(birthdateFromAnyForm(s))) << s;
  }
  EXPECT_EQ(birthdateFromUsForm("--0229", u'-'), "00000229");
  EXPECT_TRUE(centuryLooksValid("00000229"));
  EXPECT_FALSE(centuryLooksValid("00000230"));
  EXPECT_FALSE(centuryLooksValid("0000ab01"));
}

TEST(ImportCleaning, TestsDropValuesThatCannotBeWhatTheirColumnSays) {
  EXPECT_TRUE(phoneLooksValid("555-1234"));
  EXPECT_TRUE(phoneLooksValid("+1 (555) 123-4567 "));
  EXPECT_FALSE(phoneLooksValid("Springfield"));
  EXPECT_FALSE(phoneLooksValid(""));
  EXPECT_FALSE(cityLooksValid("Apt 4"));
  EXPECT_TRUE(cityLooksValid("St. Louis"));
  EXPECT_TRUE(stateLooksValid("CA"));
  EXPECT_FALSE(stateLooksValid("#4"));
  EXPECT_TRUE(zipLooksValid("62701-1234"));
  EXPECT_FALSE(zipLooksValid("SW1A 1AA"));
  EXPECT_FALSE(countryLooksValid("Unit #3"));
  EXPECT_TRUE(centuryLooksValid("20010101"));
  EXPECT_FALSE(centuryLooksValid("18991231"));
  EXPECT_FALSE(centuryLooksValid("19900230"));  // no 30 February
  EXPECT_FALSE(centuryLooksValid("1919"));
  EXPECT_FALSE(centuryLooksValid(birthdateFromUsForm("-  -1919", u'-')));
}

TEST(ImportCleaning, YahooStepsInTheirOrder) {
  ContactFields f;
  f[Birthdate] = "7/14/1976";
  f[State] = "ca";
  f[HPhone] = "";
  f[WPhone] = "555-1234";
  f[CPhone] = "n/a";
  f[FStreet] = "1 Oak";
  f[City] = "Springfield";
  f[Zip] = "62701";
  f[Country] = "USA";
  clean(f, kImportLayouts[0].cleaning, kImportLayouts[0].phonesTested);
  EXPECT_EQ(f[Birthdate], "19760714");
  EXPECT_EQ(f[State], "CA");
  EXPECT_EQ(f[HPhone], "555-1234");  // the work phone serves as both
  EXPECT_EQ(f[WPhone], "555-1234");
  EXPECT_EQ(f[CPhone], "");
  EXPECT_EQ(f[FStreet], "");  // under six characters
  EXPECT_EQ(f[City], "Springfield");
}

TEST(ImportCleaning, ValuesAreWhatARecordCanHold) {
  EXPECT_EQ(importedText("  first line\r\nsecond\tline"), "first line second line");
  EXPECT_EQ(importedText(QString::fromUtf8("Łukasz")), "Lukasz");  // the transliteration every writer uses
  EXPECT_EQ(importedText(QString::fromUtf8("中")), "?");
  EXPECT_EQ(codepage::upperCased(QString::fromUtf8("ÿµ")), QString::fromUtf8("Ÿµ"));
}

// Before a value is cut to its field, a unit moves to an empty Street 2 and the postal words
// shorten streets and cities; only what still does not fit is cut, and each change is noted.
TEST(ImportCleaning, AddressesAreShortenedThePostalWayBeforeTheyAreCut) {
  const struct {
    const char *street, *street2, *city;
    const char *storedStreet, *storedStreet2, *storedCity;
    int shortened;
  } cases[] = {
      {"120 Riverside Boulevard, Apt 21F", "", "Ames", "120 Riverside Boulevard", "Apt 21F", "Ames", 0},
      {"2200 Northwest Lovejoy Street Suite 1600", "", "Ames", "2200 Northwest Lovejoy Street", "Suite 1600", "Ames", 0},
      {"120 Riverside Boulevard, Apt 21F", "c/o Lee", "Ames", "120 Riverside Blvd, Apt 21F", "c/o Lee", "Ames", 1},
      {"1600 Northwest Pennsylvania Avenue", "Apartment 1402-B", "North Little Rock", "1600 NW Pennsylvania Ave",
       "Apt 1402-B", "N Little Rock", 3},
      {"12 Oak St", "", "Saint Clair Shores", "12 Oak St", "", "St Clair Shores", 1},
      {"12 Oak St", "", "Fort Mitchell Heights", "12 Oak St", "", "Ft Mitchell Hts", 1},
      {"12 Oak St", "", "Mount Pleasant", "12 Oak St", "", "Mount Pleasant", 0},  // fits: left whole
      {"12 Oak St", "", "Rancho Santa Margarita", "12 Oak St", "", "Rancho Santa Mar", 1},
  };
  for (const auto& c : cases) {
    ContactFields f;
    f[LName] = "Lee";
    f[FStreet] = c.street;
    f[SStreet] = c.street2;
    f[City] = c.city;
    FitNotes notes;
    fitToRecord(f, &notes);
    EXPECT_EQ(f[FStreet], c.storedStreet) << c.street;
    EXPECT_EQ(f[SStreet], c.storedStreet2) << c.street;
    EXPECT_EQ(f[City], c.storedCity) << c.city;
    EXPECT_EQ(int(notes.shortened.size()), c.shortened) << c.street << " " << c.city;
  }
}

TEST(ImportCleaning, AnExtensionWithoutRoomGoesToNotesAndTheNumberStays) {
  const struct {
    ContactField field;
    const char *phone, *stored, *notes;
  } cases[] = {
      {CPhone, "555-555-0100 x102", "555-555-0100", "Cell phone extension: x102"},
      {WPhone, "555-0000 x12", "555-0000x12", ""},  // it fits whole
      {HPhone, "555-555-0100 ext. 7", "555-555-0100", "Home phone extension: x7"},
  };
  for (const auto& c : cases) {
    ContactFields f;
    f[LName] = "Lee";
    f[c.field] = c.phone;
    fitToRecord(f);
    EXPECT_EQ(f[c.field], c.stored) << c.phone;
    EXPECT_EQ(f[Notes], c.notes) << c.phone;
  }
}
