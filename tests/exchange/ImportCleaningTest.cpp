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
