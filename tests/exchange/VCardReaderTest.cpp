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
      "END:VCARD\r\n");
  ASSERT_EQ(cards.size(), 1u);
  const ContactFields& f = cards[0].fields;
  EXPECT_EQ(f[FStreet], "12 Oak Street");
  EXPECT_EQ(f[SStreet], "Apt 4");  // the street's second line
  EXPECT_EQ(f[City], "Ames");
  EXPECT_EQ(f[Email], "ann@example.com");
  EXPECT_EQ(f[HPhone], "555-1111");  // no kind given: the home phone
  EXPECT_EQ(f[WPhone], "555-0000");
  EXPECT_EQ(cards[0].properties, (QStringList{"N", "ADR", "EMAIL", "TEL"}));
}

// Every card of a file is read, however it is written down, and every line no card came
// from is named: "|" joins each card's name, phones and notes.
TEST(VCardReader, EveryCardIsReadAndEveryOtherLineNamed) {
  const struct {
    const char* text;
    QStringList cards;    // "line: First Last|home|cell|work|notes"
    QStringList skipped;  // "line: reason"
  } cases[] = {
      {"ENCODING:UTF-8\r\nBEGIN:VCARD\r\nN:Lee;Ann\r\nEND:VCARD\r\nBEGIN:VCARD\r\nN:Ray;Bo\r\nEND:VCARD\r\n",
       {"2: Ann Lee||||", "5: Bo Ray||||"}, {"1: outside any card"}},
      {"BEGIN:VCARD\nN:Lee;Ann\nNOTE:one\nNOTE:two\nnot a property\nEND:VCARD\nEND:VCARD\n",
       {"1: Ann Lee||||one\ntwo"}, {"5: unreadable: no property name and value", "7: outside any card"}},
      // A 2.1 AGENT card nested inside, and a 3.0 one written into the value: each a contact.
      {"BEGIN:VCARD\nVERSION:2.1\nN:Boss;Big\nAGENT:\nBEGIN:VCARD\nN:Aide;Al\nEND:VCARD\nTEL:555-1111\nEND:VCARD\n",
       {"5: Al Aide||||", "1: Big Boss|555-1111|||"}, {}},
      {"BEGIN:VCARD\nN:Boss;Big\nAGENT:BEGIN:VCARD\\nFN:Cy Day\\nTEL\\;TYPE=CELL:555-2222\\nEND:VCARD\nEND:VCARD\n",
       {"3: Cy Day||555-2222||", "1: Big Boss||||"}, {}},
      // vCard 4 tel: URIs and dial characters: the number, the extension as x102.
      {"BEGIN:VCARD\nN:Lee;Ann\nTEL;VALUE=uri;TYPE=home:tel:+1-555-555-0100;ext=102\n"
       "TEL;TYPE=cell:555-555-0101p55\nTEL;TYPE=work:tel:555-0102,,7\nEND:VCARD\n",
       {"1: Ann Lee|+1-555-555-0100 x102|555-555-0101 x55|555-0102 x7|"}, {}},
      // Escaped, a semicolon or comma is the number's own text, as the export writes it.
      {"BEGIN:VCARD\nN:Lee;Ann\nTEL;TYPE=home:555-0\\;00\nTEL;TYPE=cell:555-0\\,7\nEND:VCARD\n",
       {"1: Ann Lee|555-0;00|555-0,7||"}, {}},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    StringLines lines(text);
    vcard::CardReader reader(lines);
    QStringList cards, skipped;
    for (vcard::Card card; reader.next(card);) {
      const ContactFields& f = card.fields;
      cards << QString("%1: %2 %3|%4|%5|%6|%7")
                   .arg(card.line)
                   .arg(f[FName], f[LName], f[HPhone], f[CPhone], f[WPhone], f[Notes]);
    }
    for (const vcard::SkippedLine& l : reader.takeSkipped()) skipped << QString("%1: %2").arg(l.line).arg(l.reason);
    EXPECT_EQ(cards, c.cards) << c.text;
    EXPECT_EQ(skipped, c.skipped) << c.text;
  }
}
