// SPDX-License-Identifier: GPL-3.0-or-later
// Reading vCards as phones and address books write them.
#include "exchange/VCardReader.h"

#include <gtest/gtest.h>

using vcard::readCards;

TEST(VCardReader, FoldedLinesEscapesAndSoftBreaksAreJoined) {
  const auto cards = readCards(QString::fromUtf8(
      "BEGIN:VCARD\nVERSION:3.0\nN:O\\;Brien;Se\n án;;;\nNOTE:one\\, two\\nthree \\\\ four\n"
      "CATEGORIES:Golf,Christmas\\, family\nEND:VCARD\n"
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Ray;Bo\r\nNOTE;ENCODING=QUOTED-PRINTABLE:caf=C3=A9 =\r\nau lait\r\n"
      "ADR;HOME;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:;;Stra=DFe 1;K=F6ln;;50667;DE\r\nEND:VCARD\r\n"));
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].fields[LName], "O;Brien");
  EXPECT_EQ(cards[0].fields[FName], QString::fromUtf8("Seán"));
  EXPECT_EQ(cards[0].fields[Notes], "one, two\nthree \\ four");
  EXPECT_EQ(cards[0].fields[Category], "Golf;Christmas, family");
  EXPECT_EQ(cards[1].fields[Notes], QString::fromUtf8("café au lait"));
  EXPECT_EQ(cards[1].fields[FStreet], QString::fromUtf8("Straße 1"));
  EXPECT_EQ(cards[1].fields[City], QString::fromUtf8("Köln"));
}

TEST(VCardReader, TheHomeAddressAndThePreferredEmailComeFirst) {
  const auto cards = readCards(
      u"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\n"
      "ADR;TYPE=WORK:;;1 Office Park;Des Moines;IA;50309;\r\n"
      "item1.ADR;TYPE=HOME:;;12 Oak Street\\nApt 4;Ames;IA;50010;USA\r\n"
      "EMAIL;TYPE=INTERNET:work@example.com\r\nEMAIL;TYPE=INTERNET,pref:ann@example.com\r\n"
      "TEL;TYPE=FAX:555-0001\r\nTEL:555-1111\r\nTEL;TYPE=WORK:555-0000\r\n"
      "AGENT:BEGIN:VCARD\r\nBEGIN:VCARD\r\nN:Agent;Secret;;;\r\nEND:VCARD\r\n"
      "END:VCARD\r\n");
  ASSERT_EQ(cards.size(), 1u);
  const ContactFields& f = cards[0].fields;
  EXPECT_EQ(f[FStreet], "12 Oak Street");
  EXPECT_EQ(f[SStreet], "Apt 4");  // the street's second line
  EXPECT_EQ(f[City], "Ames");
  EXPECT_EQ(f[Email], "ann@example.com");
  EXPECT_EQ(f[HPhone], "555-1111");  // no kind given: the home phone
  EXPECT_EQ(f[WPhone], "555-0000");
  EXPECT_EQ(f[LName], "Lee");  // the agent's card inside is not a contact
  EXPECT_EQ(cards[0].properties, (QStringList{"N", "ADR", "EMAIL", "TEL"}));
}
