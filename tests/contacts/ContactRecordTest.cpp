// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ContactFiles.h"
#include "core/AppError.h"
#include "contacts/ContactRecord.h"
#include "contacts/CodePage.h"
#include "contacts/StoredDifferences.h"

#include <gtest/gtest.h>

namespace {

// Sets sixteen fields with values chosen to exercise the writer's rules: FName carries leading and
// trailing spaces, MiddleInit, State and Country are lower case, and the birthdate is typed as
// MM/DD/YYYY.
ContactFields everyField() {
  ContactFields f;
  f[FName] = "  Ann  ";
  f[MiddleInit] = "q";
  f[LName] = "Lee";
  f[FStreet] = "12 Main St";
  f[SStreet] = "Apt 4";
  f[City] = "Springfield";
  f[State] = "il";
  f[Zip] = "62701";
  f[Country] = "usa";
  f[HPhone] = "217-555-0101";
  f[CPhone] = "217-555-0102";
  f[WPhone] = "217-555-0103";
  f[Email] = "ann@example.com";
  f[Birthdate] = "04/10/1980";
  f[Category] = "Christmas;Golf";
  f[Notes] = "met at the club";
  return f;
}

}  // namespace

// A record is 400 bytes: sixteen fields, each followed by '|' at the listed offsets, then the
// reminder flag at 397 and CR LF. A field's width is the gap between two separators, for example
// FName 0–10 is 11 wide and Email 175–224 is 50.
TEST(RecordLayout, SeparatorsLineEndAndFlagSitAtTheirOffsets) {
  const QByteArray b = ContactRecord::fromFields(everyField(), true).bytes();
  ASSERT_EQ(b.size(), 400);
  for (int offset : {11, 13, 30, 61, 77, 94, 97, 108, 128, 144, 160, 174, 225, 234, 315, 396})
    EXPECT_EQ(b[offset], '|') << "offset " << offset;
  EXPECT_EQ(b[397], '1');
  EXPECT_EQ(b[398], '\r');
  EXPECT_EQ(b[399], '\n');
}

// Each value starts at its field's first byte and the rest is filled with spaces. MiddleInit,
// State and Country come out upper-cased, and MM/DD/YYYY is stored as YYYYMMDD, so 04/10/1980
// becomes 19800410. Passing false writes '0' as the flag.
TEST(RecordLayout, FieldsAreLeftAlignedAndSpaceFilled) {
  const QByteArray b = ContactRecord::fromFields(everyField(), false).bytes();
  EXPECT_EQ(b.mid(0, 11), "Ann        ");
  EXPECT_EQ(b.mid(12, 1), "Q");
  EXPECT_EQ(b.mid(14, 16), "Lee             ");
  EXPECT_EQ(b.mid(95, 2), "IL");
  EXPECT_EQ(b.mid(109, 19), "USA                ");
  EXPECT_EQ(b.mid(226, 8), "19800410");
  EXPECT_EQ(b.mid(235, 14), "Christmas;Golf");
  EXPECT_EQ(b[397], '0');
}

// A value exactly as wide as its field fills it with no space before the separator. Longer values
// lose their tail, so an 18-letter last name keeps 16 letters and a 60-character email keeps 50.
TEST(RecordLayout, LongValuesAreCutToTheirWidth) {
  ContactFields f;
  f[FName] = "Maximiliana";  // exactly 11
  f[LName] = "Featherstonehaughs";  // 18 > 16
  f[Email] = QString(60, 'e');
  const QByteArray b = ContactRecord::fromFields(f, true).bytes();
  EXPECT_EQ(b.mid(0, 12), "Maximiliana|");
  EXPECT_EQ(b.mid(14, 17), "Featherstonehaug|");
  EXPECT_EQ(b.mid(175, 51), QByteArray(50, 'e') + "|");
}

// An empty middle initial or birthdate is written as spaces and reads back as an empty string, not
// as a date.
TEST(RecordLayout, EmptyMiddleInitialAndBirthdateAreSpaces) {
  const QByteArray b = ContactRecord::fromFields(person("Ann", "Lee"), true).bytes();
  EXPECT_EQ(b.mid(12, 1), " ");
  EXPECT_EQ(b.mid(226, 8), "        ");
  const ContactFields back = ContactRecord::fromBytes(b).fields();
  EXPECT_EQ(back[MiddleInit], "");
  EXPECT_EQ(back[Birthdate], "");
}

// Leading spaces are removed before the width is applied, so "  Diddley" takes the first seven
// bytes of the 16-wide last name.
TEST(RecordLayout, LeadingSpacesAreDroppedFromEveryField) {
  ContactFields f = person("Bo", "  Diddley");
  f[City] = "   Chicago";
  const QByteArray b = ContactRecord::fromFields(f, true).bytes();
  EXPECT_EQ(b.mid(14, 8), "Diddley ");
  EXPECT_EQ(b.mid(78, 8), "Chicago ");
}

// Reading back yields the stored form rather than the typed one: FName loses both its leading and
// trailing spaces and the three upper-cased fields come back upper-cased, while every other field
// matches.
TEST(RecordRoundTrip, FieldsComeBackTrimmedAndUpperCasedWhereStored) {
  const ContactFields back = ContactRecord::fromBytes(ContactRecord::fromFields(everyField(), true).bytes()).fields();
  ContactFields expected = everyField();
  expected[FName] = "Ann";
  expected[MiddleInit] = "Q";
  expected[State] = "IL";
  expected[Country] = "USA";
  EXPECT_EQ(back, expected);
}

// setMember writes the raw eight-digit YYYYMMDD value. fields() shows MM/DD/YYYY for a value like
// 19800410, and shows an empty string for 00000001, 00000000 and non-digits.
TEST(RecordRoundTrip, BirthdateShownOnlyWhenItsLeadingNumberExceedsOne) {
  ContactRecord r;
  r.setMember(memberOf(Birthdate), "19800410");
  EXPECT_EQ(r.fields()[Birthdate], "04/10/1980");
  r.setMember(memberOf(Birthdate), "00000001");
  EXPECT_EQ(r.fields()[Birthdate], "");
  r.setMember(memberOf(Birthdate), "abcdefgh");
  EXPECT_EQ(r.fields()[Birthdate], "");
  r.setMember(memberOf(Birthdate), "00000000");
  EXPECT_EQ(r.fields()[Birthdate], "");
  // Year 0000: a birthday whose year is not known, typed and shown as MM/DD.
  r.setMember(memberOf(Birthdate), "00000410");
  EXPECT_EQ(r.fields()[Birthdate], "04/10");
  ContactFields f;
  f[Birthdate] = "12/25";
  // The reverse path: a typed MM/DD with no year is stored with year 0000.
  EXPECT_EQ(ContactRecord::fromFields(f, true).member(memberOf(Birthdate)), "00001225");
}

// Each character becomes one Windows-1252 byte, so é is 0xE9 and € is 0x80. A character outside
// the code page, here a Chinese character and an emoji that takes a surrogate pair in QString,
// becomes a single '?'. The last name, fully representable, reads back unchanged.
TEST(RecordEncoding, TextIsStoredAsWindows1252OneBytePerCharacter) {
  ContactFields f = person(QString::fromUtf8("Jos\u00e9"), QString::fromUtf8("M\u00fcller \u20ac"));
  f[Notes] = QString::fromUtf8("\u4e2d x \U0001F600 y");
  const ContactRecord r = ContactRecord::fromFields(f, true);
  const QByteArray b = r.bytes();
  EXPECT_EQ(b.mid(0, 5), QByteArray("Jos\xe9 "));
  EXPECT_EQ(b.mid(14, 9), QByteArray("M\xfcller \x80 "));
  EXPECT_EQ(b.mid(316, 8), QByteArray("? x ? y "));  // outside the code page: "?"
  EXPECT_EQ(r.fields()[LName], QString::fromUtf8("M\u00fcller \u20ac"));
}

// Upper-casing happens inside the code page. é and ÿ take their capitals 0xC9 and 0x9F, while µ
// and ß, whose capitals Windows-1252 lacks, keep their own bytes instead of becoming '?'.
TEST(RecordEncoding, UpperCasingNeverTurnsALetterIntoAQuestionMark) {
  ContactFields f = person("Ann", "Lee");
  f[Country] = QString::fromUtf8("\u00b5sterreich \u00e9\u00ff\u00df");  // micro sign, e acute, y diaeresis, sharp s
  const QByteArray b = ContactRecord::fromFields(f, true).bytes();
  EXPECT_EQ(b.mid(109, 15), QByteArray("\xb5STERREICH \xc9\x9f\xdf "));
}

// Bytes 0x80 to 0xCF are placed straight into Notes, including the few values Windows-1252 leaves
// undefined. They come back identical after passing through member() and setMember().
TEST(RecordEncoding, EveryByteSurvivesAReadAndWrite) {
  QByteArray raw = ContactRecord().bytes();
  for (int i = 0; i < 80; ++i) raw[316 + i] = char(0x80 + i);
  const ContactRecord r = ContactRecord::fromBytes(raw);
  ContactRecord copy;
  copy.setMember(memberOf(Notes), r.member(memberOf(Notes)));
  EXPECT_EQ(copy.bytes().mid(316, 80), raw.mid(316, 80));
}

// setMember cuts a value to its field width (State keeps "Te") and pads it with spaces (Zip gets
// "1" plus nine spaces). The flag starts as '0' in a default record, and setReminderFlag(true)
// writes '1' at byte 397.
TEST(RecordMembers, SetMemberCutsAndFillsAndReminderFlagToggles) {
  ContactRecord r;
  r.setMember(memberOf(State), "Texas");
  EXPECT_EQ(r.member(memberOf(State)), "Te");
  r.setMember(memberOf(Zip), "1");
  EXPECT_EQ(r.member(memberOf(Zip)), "1         ");
  EXPECT_EQ(r.reminderFlag(), QChar('0'));
  r.setReminderFlag(true);
  EXPECT_EQ(r.reminderFlag(), QChar('1'));
  EXPECT_EQ(r.bytes()[397], '1');
}

// A record counts as deleted when FName begins with the nine characters *DELETED*; the
// seven-character *DELETE is not enough.
TEST(RecordMembers, DeletionMarkerIsTheFirstNineCharacters) {
  ContactRecord r;
  r.setMember(memberOf(FName), "*DELETED*");
  EXPECT_TRUE(r.isMarkedDeleted());
  EXPECT_EQ(r.bytes().mid(0, 11), "*DELETED*  ");
  EXPECT_FALSE(ContactRecord::fromFields(person("*DELETE", "x"), true).isMarkedDeleted());
}

TEST(RecordMembers, WrongLengthIsRefused) {
  // A byte array one short of the 400-byte record length is refused with AppError.
  EXPECT_THROW(ContactRecord::fromBytes(QByteArray(399, ' ')), AppError);
}

// Text is first composed, so an e followed by a combining acute becomes é. A character still
// outside the code page is reduced to its plain letter or letters, and only a character with no
// plain letter becomes '?'. storedText agrees with toCp1252 read back through the code page.
TEST(RecordEncoding, ComposedFirstThenTransliteratedAndOnlyTheRestBecomesAQuestionMark) {
  const struct {
    const char* entered;
    QByteArray stored;
  } cases[] = {
      {"Jose\u0301", "Jos\xe9"},                 // decomposed: an e and a combining acute
      {"\u0141\u00f3d\u017a", "L\xf3" "dz"},     // Łódź: ó is in the code page, Ł and ź are not
      {"\u0105\u0119\u0151\u015f\u021b", "aeost"},  // ą ę ő ş ț
      {"\u0160koda \u017d", "\x8akoda \x8e"},   // Š and Ž are in the code page: kept
      {"\u0133s", "ijs"},                        // a ligature: two letters
      {"q\u0303", "q"},                          // an accent with no letter of its own is dropped
      {"\u0394\u03b9 \u4e2d", "?? ?"},           // Greek and Chinese have no plain letters here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    EXPECT_EQ(codepage::toCp1252(QString::fromUtf8(c.entered)), c.stored);
    EXPECT_EQ(codepage::storedText(QString::fromUtf8(c.entered)), codepage::fromCp1252(c.stored));
  }
  // A capital the code page lacks still upper-cases through its plain letter.
  ContactFields f = person("Ann", "Lee");
  // ł has no capital in Windows-1252, so it goes to l and then to L, while ó upper-cases to Ó,
  // byte 0xD3.
  f[State] = QString::fromUtf8("\u0142\u00f3");
  EXPECT_EQ(ContactRecord::fromFields(f, true).bytes().mid(95, 2), QByteArray("L\xd3"));
}

TEST(RecordEncoding, StoredDifferencesNameEachFieldWithWhatItKeeps) {
  ContactFields f = person(QString::fromUtf8("Jose\u0301"), QString::fromUtf8("\u0141ukasiewicz"));
  f[City] = QString::fromUtf8("Krak\u00f3w");
  f[State] = "ny";                                      // upper-cased: the writer's rule, not a loss
  f[Notes] = QString::fromUtf8("  \u0219i \u2603");  // ș and a snowman
  // Only fields whose stored text differs from the typed text by more than the writer's own rules
  // are listed, in field order. The decomposed José composes, Kraków's ó is in the code page and
  // State's upper-casing is not counted, which leaves just LName and Notes.
  const auto d = storedDifferences(f);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].field, LName);
  EXPECT_EQ(d[0].stored, "Lukasiewicz");
  EXPECT_EQ(d[1].field, Notes);
  EXPECT_EQ(d[1].stored, "si ?");
  // Each difference becomes one line of the form Label: "typed" is stored as "stored", with no
  // newline after the last.
  EXPECT_EQ(storedDifferencesText(d), QString::fromUtf8("Last Name: \"\u0141ukasiewicz\" is stored as \"Lukasiewicz\"\n"
                                                        "Notes: \"  \u0219i \u2603\" is stored as \"si ?\""));
}
