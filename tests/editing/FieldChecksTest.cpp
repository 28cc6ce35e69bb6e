// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/FieldChecks.h"

#include <gtest/gtest.h>

namespace {

// Short names for the two window kinds, whose rules differ in the state and country checks.
constexpr auto Add = ContactWindowKind::AddContact;
constexpr auto Info = ContactWindowKind::ContactInformation;

// Sets only a last name, which on its own passes every check.
ContactFields withLastName(const QString& last = "Smith") {
  ContactFields f;
  f[LName] = last;
  return f;
}

// The failure's text, or "" when the fields pass.
QString failureText(ContactFields& f, ContactWindowKind kind = Add) {
  // The fields are passed by reference and may be cleaned in place. The result tests false when
  // the fields pass, and this returns its text or "".
  const auto failure = checkContactFields(f, kind);
  return failure ? failure->text : QString();
}

}  // namespace

// A missing last name fails with title "Incorrect entry", flags 0 and focus on LName.
TEST(FieldChecks, OnlyTheLastNameIsRequired) {
  ContactFields f = withLastName();
  EXPECT_FALSE(checkContactFields(f, Add));
  ContactFields empty;
  const auto failure = checkContactFields(empty, Add);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Enter last name, 16 characters or less.");
  EXPECT_EQ(failure->title, "Incorrect entry");
  EXPECT_EQ(failure->flags, 0);
  EXPECT_EQ(failure->focus, LName);
}

TEST(FieldChecks, LastNameOfSixteenPassesSeventeenFails) {
  ContactFields ok = withLastName(QString(16, u'x'));
  EXPECT_EQ(failureText(ok), "");
  ContactFields tooLong = withLastName(QString(17, u'x'));
  EXPECT_EQ(failureText(tooLong), "Enter last name, 16 characters or less.");
}

// Lengths are measured on the text as typed. "Christopher " is 12 characters and fails the 11
// limit even though its letters fit. A 15-letter last name plus a comma is 16 characters and
// passes, and the comma is gone afterwards.
TEST(FieldChecks, LengthIsCountedBeforeTrimmingAndCommaRemoval) {
  ContactFields f = withLastName();
  f[FName] = "Christopher ";  // 11 letters and a space
  const auto failure = checkContactFields(f, Add);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "First name must be 11 characters or less.");
  EXPECT_EQ(failure->focus, FName);

  ContactFields commas = withLastName("Abcdefghijklmno,");  // 16 with the comma: passes
  EXPECT_EQ(failureText(commas), "");
  EXPECT_EQ(commas[LName], "Abcdefghijklmno");
  ContactFields over = withLastName("Abcdefghijklmnop,");  // 17 with the comma: fails
  EXPECT_EQ(failureText(over), "Enter last name, 16 characters or less.");
}

// Commas are dropped from names, streets, city and zip without adding a space. "Spring,field"
// becomes "Springfield", while "Smith, Jr" keeps the space that already followed its comma.
TEST(FieldChecks, CommasLeaveTheNamesAndAddress) {
  ContactFields f = withLastName("Smith, Jr");
  f[FName] = "Ann,";
  f[FStreet] = "12 Oak St, Rear";
  f[SStreet] = "Apt 4,";
  f[City] = "Spring,field";
  f[Zip] = "62701,";
  ASSERT_EQ(failureText(f), "");
  EXPECT_EQ(f[LName], "Smith Jr");
  EXPECT_EQ(f[FName], "Ann");
  EXPECT_EQ(f[FStreet], "12 Oak St Rear");
  EXPECT_EQ(f[SStreet], "Apt 4");
  EXPECT_EQ(f[City], "Springfield");
  EXPECT_EQ(f[Zip], "62701");
}

// The dot is removed before counting, so "J." passes and is stored as "J". Two letters fail.
TEST(FieldChecks, MiddleInitialLosesItsDotBeforeBeingCounted) {
  ContactFields dotted = withLastName();
  dotted[MiddleInit] = "J.";
  EXPECT_EQ(failureText(dotted), "");
  EXPECT_EQ(dotted[MiddleInit], "J");
  ContactFields two = withLastName();
  two[MiddleInit] = "JR";
  const auto failure = checkContactFields(two, Add);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Enter only 1 character for middle initial.");
  EXPECT_EQ(failure->focus, MiddleInit);
}

// The add window needs exactly two characters, while the information window accepts one but
// refuses three. An empty state passes.
TEST(FieldChecks, StateRuleDiffersBetweenTheWindows) {
  ContactFields one = withLastName();
  one[State] = "I";
  EXPECT_EQ(failureText(one, Add), "State must be 2 character abbreviation.");
  ContactFields oneInfo = withLastName();
  oneInfo[State] = "I";
  EXPECT_EQ(failureText(oneInfo, Info), "");
  ContactFields three = withLastName();
  three[State] = "ILL";
  EXPECT_EQ(failureText(three, Info), "State must be 2 character abbreviation.");
  ContactFields empty = withLastName();
  EXPECT_EQ(failureText(empty, Add), "");
}

// The add window turns a country comma into a space, while the information window removes it.
// Twenty characters fail the 19 limit.
TEST(FieldChecks, CountryCommaRuleDiffersBetweenTheWindows) {
  ContactFields add = withLastName();
  add[Country] = "Korea,South";
  ASSERT_EQ(failureText(add, Add), "");
  EXPECT_EQ(add[Country], "Korea South");
  ContactFields info = withLastName();
  info[Country] = "Korea,South";
  ASSERT_EQ(failureText(info, Info), "");
  EXPECT_EQ(info[Country], "KoreaSouth");
  ContactFields tooLong = withLastName();
  tooLong[Country] = QString(20, u'A');
  EXPECT_EQ(failureText(tooLong), "Country must be 19 characters or less. For example, USA.");
}

// Tidying removes brackets and turns the space after the area code into a dash, and a leading +1
// loses its plus and space. The longer work number tidies to 14 characters, one over the 13 limit,
// and stays tidied after the failure.
TEST(FieldChecks, PhonesAreTidiedBeforeTheirLengthIsTested) {
  ContactFields f = withLastName();
  f[HPhone] = "(555) 555-1234";
  f[WPhone] = "+1 (555) 555-1234";
  ASSERT_EQ(failureText(f), "");
  EXPECT_EQ(f[HPhone], "555-555-1234");
  EXPECT_EQ(f[WPhone], "1555-555-1234");

  ContactFields longer = withLastName();
  longer[WPhone] = "+1 (555) 555-12345";
  const auto failure = checkContactFields(longer, Add);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Work Phone must be 13 characters or less.");
  EXPECT_EQ(failure->focus, WPhone);
  EXPECT_EQ(longer[WPhone], "1555-555-12345");  // the tidying stays visible
}

// One tidy for every phone, typed or imported: a number outside North America keeps its "+".
TEST(PhoneTidy, InternationalNumbersKeepTheirPlus) {
  // As the cases show, a country code other than 1 keeps its "+", spaces go, a "(0)" after +44 is
  // dropped, and a "+" inside the number is removed.
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"(555) 555-1234", "555-555-1234"},       {"(555) 123-4567", "555-123-4567"},
      {"+1 (555) 555-1234", "1555-555-1234"},   {"+44 20 7946 0958", "+442079460958"},
      {"+44 (0)20 7946 0958", "+442079460958"}, {" +49 (30) 12345", "+4930-12345"},
      {"+ (1) 555 0100", "1-5550100"},          {"555+0100", "5550100"},
  };
  for (const auto& c : cases) EXPECT_EQ(tidyPhone(c.typed), c.stored) << c.typed;
}

// Cell and home phones allow 15 characters, so 16 digits fail. Commas are removed without a space.
TEST(FieldChecks, CellPhoneLimitAndCommas) {
  ContactFields f = withLastName();
  f[CPhone] = "555,555,1234";
  ASSERT_EQ(failureText(f), "");
  EXPECT_EQ(f[CPhone], "5555551234");
  ContactFields over = withLastName();
  over[CPhone] = "1234567890123456";
  EXPECT_EQ(failureText(over), "Cell Phone must be 15 characters or less.");
  ContactFields home = withLastName();
  home[HPhone] = "1234567890123456";
  EXPECT_EQ(failureText(home), "Home Phone must be 15 characters or less.");
}

// A text that breaks several rules reports the comma before the space, and either of those before
// a missing "@" or ".".
TEST(FieldChecks, EmailChecksRunInOrder) {
  auto emailFailure = [](const QString& email) {
    ContactFields f = withLastName();
    f[Email] = email;
    return failureText(f);
  };
  EXPECT_EQ(emailFailure(""), "");
  EXPECT_EQ(emailFailure("ann@example.com"), "");
  EXPECT_EQ(emailFailure("ann@example"), "Email address must contain the '.' character.");
  EXPECT_EQ(emailFailure("ann.example.com"), "Email address must contain the '@' character.");
  EXPECT_EQ(emailFailure("ann example"), "Email address cannot contain a space.");
  EXPECT_EQ(emailFailure("ann,lee example"), "Email address cannot contain a comma.");
  // 45 letters plus "@x.com" make 51 characters, one over the limit of 50.
  EXPECT_EQ(emailFailure(QString(45, u'a') + "@x.com"), "Email address must be 50 characters or less.");
  // Where "@" and "." stand is not tested.
  EXPECT_EQ(emailFailure(".@"), "");
}

// Category and notes turn each comma into a space. 81 characters fail their limit of 80.
TEST(FieldChecks, CategoryAndNotesKeepASpaceForEachComma) {
  ContactFields f = withLastName();
  f[Category] = "Christmas,Golf";
  f[Notes] = "met at work,2019";
  ASSERT_EQ(failureText(f), "");
  EXPECT_EQ(f[Category], "Christmas Golf");
  EXPECT_EQ(f[Notes], "met at work 2019");
  ContactFields over = withLastName();
  over[Notes] = QString(81, u'n');
  EXPECT_EQ(failureText(over), "Notes must be 80 characters or less.");
  ContactFields cat = withLastName();
  cat[Category] = QString(81, u'c');
  EXPECT_EQ(failureText(cat), "Category must be 80 characters or less.");
}

// The date shape is checked before the last name. Its failure carries title "Date error", flags 0
// and focus -1, so no field is chosen.
TEST(FieldChecks, BirthdateShapeIsCheckedFirstWithItsOwnTitle) {
  ContactFields f;  // even without a last name, the date is reported first
  f[Birthdate] = "4/10/1980";
  const auto failure = checkContactFields(f, Add);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Date must be in format MM/DD/YYYY   Example: April 10, 1980 is 04/10/1980");
  EXPECT_EQ(failure->title, "Date error");
  EXPECT_EQ(failure->flags, 0);
  EXPECT_EQ(failure->focus, -1);

  ContactFields dashes = withLastName();
  dashes[Birthdate] = "04-10-1980";
  EXPECT_EQ(failureText(dashes), kDateFormatMessage);
  ContactFields good = withLastName();
  good[Birthdate] = "04/10/1980";
  EXPECT_EQ(failureText(good), "");
}

TEST(FieldChecks, BirthdateThatNamesNoDayIsRefusedAsSuch) {
  // Well-shaped dates that name no day get their own message: month 13 or 00, the 31st of April,
  // 29 February in a non-leap year, or year 0000.
  for (const QString date : {"13/10/1980", "00/10/1980", "04/31/1980", "02/29/1981", "04/10/0000", "13/45/1980"}) {
    ContactFields f = withLastName();
    f[Birthdate] = date;
    EXPECT_EQ(failureText(f), "Birthdate " + date + " is not a real date.") << date.toStdString();
  }
  // A leading space or a letter in the day breaks the shape, so the format message is given
  // instead.
  for (const QString date : {"ab/cd/efgh", " 4/10/1980", "04/1x/1980"}) {
    ContactFields f = withLastName();
    f[Birthdate] = date;
    EXPECT_EQ(failureText(f), kDateFormatMessage) << date.toStdString();
  }
  ContactFields leap = withLastName();
  leap[Birthdate] = "02/29/1980";
  EXPECT_EQ(failureText(leap), "");
  // Without a year: a day of some year, 29 February too.
  for (const QString date : {"02/29", "12/25"}) {
    ContactFields f = withLastName();
    f[Birthdate] = date;
    EXPECT_EQ(failureText(f), "") << date.toStdString();
  }
  // A date without a year still has to be a real day: 30 February fails.
  ContactFields noDay = withLastName();
  noDay[Birthdate] = "02/30";
  EXPECT_EQ(failureText(noDay), "Birthdate 02/30 is not a real date.");
}

// The email fails, yet the last name has already lost its comma and the home phone has been
// tidied.
TEST(FieldChecks, CleaningOfEarlierFieldsStaysWhenALaterOneFails) {
  ContactFields f = withLastName("Smith, Jr");
  f[HPhone] = "(555) 555-1234";
  f[Email] = "no-at-sign.com";
  const auto failure = checkContactFields(f, Add);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->focus, Email);
  EXPECT_EQ(f[LName], "Smith Jr");
  EXPECT_EQ(f[HPhone], "555-555-1234");
}

// City commas are removed only when every check passes. With notes that are too long, the city
// keeps its comma, unlike the last name in the test above.
TEST(FieldChecks, CityCommasGoOnlyWhenEverythingPassed) {
  ContactFields f = withLastName();
  f[City] = "Spring,field";
  f[Notes] = QString(81, u'n');
  ASSERT_TRUE(checkContactFields(f, Add));
  EXPECT_EQ(f[City], "Spring,field");
  ContactFields tooLong = withLastName();
  tooLong[City] = QString(17, u'c');
  EXPECT_EQ(failureText(tooLong), "City must be 16 characters or less.");
}

// The limits are 30 for the first street, 15 for the second and 10 for the zip, so one character
// more fails each. A zip of "12345-67890" is 11 characters.
TEST(FieldChecks, StreetAndZipLimits) {
  ContactFields s1 = withLastName();
  s1[FStreet] = QString(31, u's');
  EXPECT_EQ(failureText(s1), "Street address must be 30 characters or less.");
  ContactFields s2 = withLastName();
  s2[SStreet] = QString(16, u's');
  EXPECT_EQ(failureText(s2), "Street address2 must be 15 characters or less.");
  ContactFields zip = withLastName();
  zip[Zip] = "12345-67890";
  EXPECT_EQ(failureText(zip), "Zip Code must be 10 characters or less.");
}

// With the third argument false, no widths are checked, so a 40-character name, a long street and
// a full state name pass. Commas are still cleaned, and an empty last name fails with the shorter
// message.
TEST(FieldChecks, AVCardFileHasNoWidthsButStillANameAndItsCleaning) {
  ContactFields f = withLastName(QString(40, u'x'));
  f[FStreet] = "1200 North Featherstonehaugh Boulevard, 4";
  f[State] = "California";
  EXPECT_FALSE(checkContactFields(f, Info, false));
  EXPECT_EQ(f[FStreet], "1200 North Featherstonehaugh Boulevard 4");
  ContactFields unnamed;
  EXPECT_EQ(checkContactFields(unnamed, Info, false)->text, "Enter last name.");
}

// A pasted CR LF becomes two spaces and a tab becomes one.
TEST(FieldChecks, PastedLineBreaksAndTabsBecomeSpaces) {
  ContactFields f = withLastName();
  f[Notes] = "met at\r\nthe club\tin May";
  EXPECT_EQ(failureText(f), "");
  EXPECT_EQ(f[Notes], "met at  the club in May");
}
