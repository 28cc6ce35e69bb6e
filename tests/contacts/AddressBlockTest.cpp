// SPDX-License-Identifier: GPL-3.0-or-later
// The address block of each country as its post wants it, from the generated table: the
// destination read from the Country field, the country line of mail from abroad, the
// capitals, and the region an import kept in Notes.
#include "contacts/AddressLines.h"
#include "contacts/BlockFitting.h"
#include "contacts/ContactAddress.h"
#include "contacts/Countries.h"
#include "contacts/PostalFormatTable.h"
#include "core/Settings.h"
#include "contacts/HomeCountry.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace postal;

namespace {

// One case: the sender's home country code, the addressee's name, the contact's address fields as
// UTF-8, and the lines the block must hold.
struct Sent {
  const char* home;
  const char* name;
  const char* street1;
  const char* street2;
  const char* city;
  const char* state;
  const char* zip;
  const char* country;
  const char* notes;
  QStringList block;
};

// Copies the address fields into ContactFields; the name stays out and is passed to
// postalAddressOf on its own.
ContactFields fieldsOf(const Sent& s) {
  ContactFields f;
  f[FStreet] = QString::fromUtf8(s.street1);
  f[SStreet] = QString::fromUtf8(s.street2);
  f[City] = QString::fromUtf8(s.city);
  f[State] = QString::fromUtf8(s.state);
  f[Zip] = QString::fromUtf8(s.zip);
  f[Country] = QString::fromUtf8(s.country);
  f[Notes] = QString::fromUtf8(s.notes);
  return f;
}

}  // namespace

TEST(AddressBlock, EachCountryAsItsPostLaysItOut) {
  // The Country field, where blank means the home country, is written in many forms; mail abroad
  // ends with the country's English name in capitals, mail at home has no country line, and the
  // Irish, Australian and Japanese regions come only from a "Region:" entry in Notes.
  const Sent cases[] = {
      {"US", "John Q Smith", "12 Oak St", "Apt 4", "Springfield", "IL", "62704", "", "",
       {"John Q Smith", "12 Oak St", "Apt 4", "SPRINGFIELD, IL 62704"}},
      {"GB", "John Smith", "12 Oak St", "", "Springfield", "IL", "62704", "USA", "",
       {"John Smith", "12 Oak St", "SPRINGFIELD, IL 62704", "UNITED STATES"}},
      {"US", "Josée Tremblay", "1234 Rue Sainte-Catherine Ouest", "", "Montréal", "QC", "H3G 1P1", "Canada", "",
       {"JOSÉE TREMBLAY", "1234 RUE SAINTE-CATHERINE OUEST", "MONTRÉAL QC  H3G 1P1", "CANADA"}},
      {"US", "Oliver Bennett", "Flat 3", "27 Kensington Park Road", "London", "", "W11 2EU", "UK", "",
       {"Oliver Bennett", "Flat 3", "27 Kensington Park Road", "LONDON", "W11 2EU", "UNITED KINGDOM"}},
      {"GB", "Siobhán Murphy", "12 Main Street", "", "Dublin 2", "", "D02 X285", "Éire",
       "Cell phone: 0871234; Region: Co. Dublin",
       {"Siobhán Murphy", "12 Main Street", "DUBLIN 2", "Co. Dublin D02 X285", "IRELAND"}},
      {"GB", "Klaus Müller", "Hauptstraße 5", "", "Berlin", "", "10115", "Deutschland", "",
       {"Klaus Müller", "Hauptstraße 5", "10115 BERLIN", "GERMANY"}},
      {"US", "Élodie Laurent", "8 rue du Faubourg Saint-Honoré", "", "Paris", "", "75008", "france", "",
       {"Élodie Laurent", "8 rue du Faubourg Saint-Honoré", "75008 PARIS", "FRANCE"}},
      {"DE", "Mario Rossi", "Via del Corso 12", "", "Roma", "RM", "00186", "Italia", "",
       {"Mario Rossi", "Via del Corso 12", "00186 ROMA RM", "ITALY"}},
      {"US", "Lucía García", "Calle Mayor 10", "", "Madrid", "", "28013", "España", "",
       {"Lucía García", "Calle Mayor 10", "28013 MADRID", "SPAIN"}},
      {"US", "Jan de Vries", "Keizersgracht 123", "", "Amsterdam", "", "1015 CJ", "The Netherlands", "",
       {"Jan de Vries", "Keizersgracht 123", "1015 CJ AMSTERDAM", "NETHERLANDS"}},
      {"DE", "Anna Meier", "Bahnhofstrasse 1", "", "Zürich", "", "8001", "CH", "",
       {"Anna Meier", "Bahnhofstrasse 1", "CH-8001 Zürich", "SWITZERLAND"}},
      {"US", "Jack Wilson", "5 George St", "", "Sydney", "", "2000", "AUS", "Region: New South Wales",
       {"Jack Wilson", "5 George St", "SYDNEY NEW SOUTH WALES 2000", "AUSTRALIA"}},
      // Japan in Latin letters: the ward ends the street lines, the prefecture follows them.
      {"US", "Taro Yamada", "1-2-3 Jingumae", "", "Shibuya-ku", "", "150-0001", "japan", "Region: Tokyo",
       {"Taro Yamada", "1-2-3 Jingumae", "Shibuya-ku, TOKYO", "150-0001", "JAPAN"}},
      // ... and in its own script, at home: postcode first, name last, no country line.
      {"JP", "山田太郎", "神宮前1-2-3", "", "渋谷区", "", "150-0001", "日本", "Region: 東京都",
       {"〒150-0001", "東京都", "神宮前1-2-3", "渋谷区", "山田太郎"}},
      // At home in another country: that country's block, no country line.
      {"GB", "Oliver Bennett", "27 Kensington Park Road", "", "London", "", "W11 2EU", "", "",
       {"Oliver Bennett", "27 Kensington Park Road", "LONDON", "W11 2EU"}},
      // A country the table lacks: the international form, the country as written in capitals.
      {"US", "Lucy Pevensie", "1 Castle Road", "", "Cair Paravel", "", "12345", "Narnia", "",
       {"Lucy Pevensie", "1 Castle Road", "CAIR PARAVEL 12345", "NARNIA"}},
  };
  for (const Sent& s : cases) {
    // Tags each failure with home, addressee and country.
    SCOPED_TRACE(QString("%1 -> %2 %3").arg(s.home, s.name, s.country).toStdString());
    // The name goes in as a one-element list, and the block is laid out for the home code given.
    const AddressBlock block = addressBlock(postalAddressOf(fieldsOf(s), {QString::fromUtf8(s.name)}), s.home);
    // texts() with no kind gives every line in block order.
    EXPECT_EQ(block.texts(), s.block);
  }
}

TEST(AddressBlock, OnlyUsToUsKeepsThePlacesOwnForm) {
  // Builds an Illinois address with the given Country field and reports whether the block for that
  // home counts as US domestic.
  const auto us = [](const char* home, const char* country) {
    PostalAddress a{{"John Smith"}, {}, "12 Oak St", {}, "Springfield", "IL", "62704", country};
    return addressBlock(a, home).usDomestic;
  };
  EXPECT_TRUE(us("US", ""));
  // "U.S.A." and "united states" are recognised as the US, so they count as domestic just as a
  // blank does.
  EXPECT_TRUE(us("US", "U.S.A."));
  EXPECT_TRUE(us("US", "united states"));
  EXPECT_FALSE(us("GB", ""));  // no country is the home country: British
  // US mail sent from Britain, or Canadian mail sent from the US, is international.
  EXPECT_FALSE(us("GB", "US"));
  EXPECT_FALSE(us("US", "Canada"));
}

TEST(AddressBlock, LinesKnowWhatTheyHold) {
  // Organisation "Meier AG", Country written in German, sent from Germany.
  PostalAddress a{{"Anna Meier"}, "Meier AG", "Bahnhofstrasse 1", {}, "Zürich", {}, "8001", "Schweiz"};
  const AddressBlock block = addressBlock(a, "DE");
  // Switzerland puts the organisation first.
  EXPECT_EQ(block.texts(AddressBlock::Kind::Organisation), QStringList{"Meier AG"});
  EXPECT_EQ(block.texts().first(), "Meier AG");
  // The Address kind holds the street and the postcode-town line; neither the organisation nor the
  // country line is among them.
  EXPECT_EQ(block.texts(AddressBlock::Kind::Address), (QStringList{"Bahnhofstrasse 1", "CH-8001 Zürich"}));
  // The country line is the English name in capitals, whatever form the Country field used.
  EXPECT_EQ(block.countryLine(), "SWITZERLAND");
}

TEST(Countries, RecognisedAsPeopleWriteThem) {
  // Native names, other cases, names without their accents, two- and three-letter codes and names
  // with surrounding spaces all map to a row.
  const std::pair<const char*, const char*> written[] = {
      {"Deutschland", "DE"}, {"DEUTSCHLAND", "DE"}, {"España", "ES"},   {"espana", "ES"},
      {"United Kingdom", "GB"}, {"UK", "GB"},     {"U.S.A.", "US"},    {"usa", "US"},
      {"United States of America", "US"}, {"de", "DE"}, {"DEU", "DE"}, {"gbr", "GB"},
      {"the Netherlands", "NL"}, {"Nederland", "NL"}, {"Schweiz", "CH"}, {"Suisse", "CH"},
      {"Svizzera", "CH"},    {"Italia", "IT"},     {"日本", "JP"},       {"Éire", "IE"},
      {"Österreich", "AT"},  {"South Korea", "KR"}, {" canada ", "CA"},
  };
  for (const auto& [text, code] : written) {
    const PostalFormat* row = recogniseCountry(QString::fromUtf8(text));
    ASSERT_NE(row, nullptr) << text;
    EXPECT_STREQ(row->code, code) << text;
  }
  // Unknown names, empty text and a single letter give null.
  for (const char* unknown : {"Narnia", "", "Atlantis", "X"}) EXPECT_EQ(recogniseCountry(unknown), nullptr) << unknown;
}

TEST(Countries, TheTableHoldsEveryCountryOfItsSource) {
  // One row for each country of the source the table is generated from.
  EXPECT_EQ(int(allCountries().size()), kSourceCountryCount);
  std::set<std::string> codes;
  for (const PostalFormat& row : allCountries()) {
    EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    // A lowercase code finds the table's own row, by address.
    EXPECT_EQ(countryByCode(QString::fromLatin1(row.code).toLower()), &row) << row.code;
    const QString postal = QString::fromUtf8(row.postalName);
    // Every postal name is stored in capitals.
    EXPECT_EQ(postal, postal.toUpper()) << row.code;
    EXPECT_TRUE(QString::fromUtf8(row.format).contains("%A")) << row.code;
  }
  // The countries the other tests rely on must be present.
  for (const char* code : {"US", "CA", "GB", "IE", "DE", "FR", "IT", "ES", "NL", "CH", "AU", "JP"})
    EXPECT_NE(countryByCode(code), nullptr) << code;
}

TEST(Countries, HomeCountryFollowsTheLocaleUntilChosen) {
  // Without a saved choice the locale's country is home; the C locale gives US.
  EXPECT_EQ(defaultHomeCountry(QLocale(QLocale::German, QLocale::Germany)), "DE");
  EXPECT_EQ(defaultHomeCountry(QLocale(QLocale::English, QLocale::UnitedKingdom)), "GB");
  EXPECT_EQ(defaultHomeCountry(QLocale::c()), "US");
  QTemporaryDir dir;
  Settings settings(dir.filePath("z.ini"));
  // A new settings file holds no choice, so the system locale decides.
  EXPECT_EQ(homeCountry(settings), defaultHomeCountry(QLocale::system()));
  settings.set(setting::kHomeCountry, QString("ca"));
  // A saved code is taken in lowercase and given back in uppercase.
  EXPECT_EQ(homeCountry(settings), "CA");
  settings.set(setting::kHomeCountry, QString("Atlantis"));  // edited by hand
  // A saved value that is no known code is ignored in favour of the locale.
  EXPECT_EQ(homeCountry(settings), defaultHomeCountry(QLocale::system()));
}

TEST(ContactAddress, ALongRegionComesBackFromNotes) {
  // The region is the text after "Region: " among "; "-separated notes; "Regional manager" has no
  // such entry, so the result is empty.
  EXPECT_EQ(regionFromNotes("Region: New South Wales"), "New South Wales");
  EXPECT_EQ(regionFromNotes("met in Rome; Work phone: 12345678901234; Region: Lazio"), "Lazio");
  EXPECT_EQ(regionFromNotes("Regional manager"), "");
  ContactFields f;
  f[State] = "QC";
  f[Notes] = "Region: Quebec";
  // The State field takes precedence over a region kept in Notes.
  EXPECT_EQ(postalAddressOf(f, {}).region, "QC");  // the field wins
}

TEST(BlockFitting, JoinsWhatCanShareALineBeforeALineGoes) {
  PostalAddress uk{{"Oliver Bennett"}, "Bennett & Co", "Flat 3", "27 Kensington Park Road", "London", {}, "W11 2EU",
                   "UK"};
  // Seven lines: name, organisation, two street lines, town, postcode and country.
  const AddressBlock block = addressBlock(uk, "US");
  ASSERT_EQ(block.lines.size(), 7u);
  // For six lines the two street lines are joined with ", " before anything is left out.
  const auto six = fitBlockToLines(block, 6);
  EXPECT_EQ(six.lines, (QStringList{"Oliver Bennett", "Bennett & Co", "Flat 3, 27 Kensington Park Road", "LONDON",
                                    "W11 2EU", "UNITED KINGDOM"}));
  EXPECT_TRUE(six.leftOut.isEmpty());
  // For five lines, town and postcode also share a line.
  const auto five = fitBlockToLines(block, 5);
  EXPECT_EQ(five.lines, (QStringList{"Oliver Bennett", "Bennett & Co", "Flat 3, 27 Kensington Park Road",
                                     "LONDON W11 2EU", "UNITED KINGDOM"}));
  EXPECT_TRUE(five.leftOut.isEmpty());
  // For four lines nothing more can be joined, so the organisation goes and is listed in leftOut.
  const auto four = fitBlockToLines(block, 4);
  EXPECT_EQ(four.lines,
            (QStringList{"Oliver Bennett", "Flat 3, 27 Kensington Park Road", "LONDON W11 2EU", "UNITED KINGDOM"}));
  EXPECT_EQ(four.leftOut, QStringList{"Bennett & Co"});
}

TEST(AddressLines, ReadBackByTheirCountrysBlock) {
  // The typed lines of an address and the parts expected from them; the name and organisation
  // parts stay empty.
  struct Case {
    QStringList lines;
    PostalAddress parts;
  };
  const Case cases[] = {
      {{"1600 Amphitheatre Pkwy", "Mountain View, CA 94043", "USA"},
       {{}, {}, "1600 Amphitheatre Pkwy", "", "Mountain View", "CA", "94043", "USA"}},
      {{"Flat 3", "27 Kensington Park Road", "London", "W11 2EU", "United Kingdom"},
       {{}, {}, "Flat 3", "27 Kensington Park Road", "London", "", "W11 2EU", "United Kingdom"}},
      {{"Hauptstraße 5", "10115 Berlin", "Deutschland"}, {{}, {}, "Hauptstraße 5", "", "Berlin", "", "10115", "Deutschland"}},
      {{"1234 Rue Sainte-Catherine Ouest", "Montréal QC  H3G 1P1", "Canada"},
       {{}, {}, "1234 Rue Sainte-Catherine Ouest", "", "Montréal", "QC", "H3G 1P1", "Canada"}},
      {{"Keizersgracht 123", "1015 CJ Amsterdam", "NL"}, {{}, {}, "Keizersgracht 123", "", "Amsterdam", "", "1015 CJ", "NL"}},
      // No country line: the home country's block.
      {{"12 Oak St", "Apt 4", "Springfield, IL 62704"}, {{}, {}, "12 Oak St", "Apt 4", "Springfield", "IL", "62704", ""}},
      // A last line that fits no line of the block is the town's.
      {{"1 Castle Road", "Cair Paravel"}, {{}, {}, "1 Castle Road", "", "Cair Paravel", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.join(" / ").toStdString());
    // Lines are read with US as home; a last line naming a country chooses that country's block.
    const PostalAddress a = addressFromLines(c.lines, "US");
    // Only the six address parts are compared, side by side in one list.
    EXPECT_EQ(QStringList({a.street1, a.street2, a.city, a.region, a.postcode, a.country}),
              QStringList({c.parts.street1, c.parts.street2, c.parts.city, c.parts.region, c.parts.postcode,
                           c.parts.country}));
  }
}
