#include "capture/AddressParser.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::array<QString, 5>;

// The eight parts in the order the Add Contact window shows them.
struct Parts {
  QString first, mi, last, street1, street2, city, state, zip;
};

Parts partsOf(const Lines& lines) {
  const capture::ParsedAddress p = capture::parseTypedAddress(lines);
  EXPECT_FALSE(p.refused);
  const ContactFields& f = p.fields;
  return {f[FName], f[MiddleInit], f[LName], f[FStreet], f[SStreet], f[City], f[State], f[Zip]};
}

struct Case {
  const char* story;
  Lines lines;
  Parts expected;
};

void PrintTo(const Parts& p, std::ostream* os) {
  for (const QString* s : {&p.first, &p.mi, &p.last, &p.street1, &p.street2, &p.city, &p.state, &p.zip})
    *os << "[" << s->toStdString() << "]";
}

bool operator==(const Parts& a, const Parts& b) {
  return std::tie(a.first, a.mi, a.last, a.street1, a.street2, a.city, a.state, a.zip) ==
         std::tie(b.first, b.mi, b.last, b.street1, b.street2, b.city, b.state, b.zip);
}

const Case kCases[] = {
    // The rules on the lines a user types.
    {"full address with apartment after the street",
     {"John Q. Smith", "123 Main street Apt 5", "Springfield, IL 62701", "", ""},
     {"John", "Q", "Smith", "123 Main street", "Apt 5", "Springfield", "IL", "62701"}},
    {"two given names: the second joins the last name", {"Mary Ann Smith", "", "", "", ""},
     {"Mary", "", "Ann Smith", "", "", "", "", ""}},
    {"post-office box loses its dots and is not cut", {"Ann Lee", "P.O. Box 12", "", "", ""},
     {"Ann", "", "Lee", "PO Box 12", "", "", "", ""}},
    {"capital St is no suffix", {"Ann Lee", "123 Main St", "", "", ""},
     {"Ann", "", "Lee", "123 Main St", "", "", "", ""}},
    {"small st cuts before the apartment", {"Ann Lee", "123 Main st Apt 5", "", "", ""},
     {"Ann", "", "Lee", "123 Main st", "Apt 5", "", "", ""}},
    {"dotted word before the suffix", {"Ann Lee", "123 N. Main st Apt 5", "", "", ""},
     {"Ann", "", "Lee", "123 N Main st", "Apt 5", "", "", ""}},
    {"street not starting with a number leaves the address alone",
     {"Ann Lee", "Main Street 5", "Springfield, IL 62701", "", ""}, {"Ann", "", "Lee", "", "", "", "", ""}},
    {"apartment on a line of its own pushes the city line down",
     {"Ann Lee", "123 Main street", "Apt 5", "Springfield IL 62701", ""},
     {"Ann", "", "Lee", "123 Main street", "Apt 5", "Springfield", "IL", "62701"}},
    {"comma ends the street", {"Ann Lee", "123 Main St, Suite 4", "", "", ""},
     {"Ann", "", "Lee", "123 Main St", "Suite 4", "", "", ""}},
    {"number sign ends the street", {"Ann Lee", "123 Main St #5", "", "", ""},
     {"Ann", "", "Lee", "123 Main St", "#5", "", "", ""}},
    {"Way counts only from position 8", {"Ann Lee", "12 Milky Way Apt 2", "", "", ""},
     {"Ann", "", "Lee", "12 Milky Way", "Apt 2", "", "", ""}},
    {"ZIP+4 is kept whole", {"Ann Lee", "4 Elm Rd", "Springfield, IL 62701-1234", "", ""},
     {"Ann", "", "Lee", "4 Elm Rd", "", "Springfield", "IL", "62701-1234"}},
    {"city line shorter than 12 characters is not read", {"Ann Lee", "4 Elm Rd", "Boston MA", "", ""},
     {"Ann", "", "Lee", "4 Elm Rd", "", "", "", ""}},
    {"city line that does not end in state and zip is read by position",
     {"Ann Lee", "4 Elm Rd", "Springfield Illinois", "", ""},
     {"Ann", "", "Lee", "4 Elm Rd", "", "Springfield", "Il", "inois"}},
    {"only line 5 typed: nothing to read", {"", "", "", "", "John Smith"}, {}},

    // City, state and zip read from the right.
    {"two-word city without a comma", {"Ann Lee", "4 Elm Rd", "New York NY 10001", "", ""},
     {"Ann", "", "Lee", "4 Elm Rd", "", "New York", "NY", "10001"}},
    {"two-word city with a comma", {"Ann Lee", "4 Elm Rd", "New York, NY 10001", "", ""},
     {"Ann", "", "Lee", "4 Elm Rd", "", "New York", "NY", "10001"}},
    {"the main window's own label line (two blanks before the zip)",
     {"Ann Lee", "4 Elm Rd", "Salt Lake City, UT  84101", "", ""},
     {"Ann", "", "Lee", "4 Elm Rd", "", "Salt Lake City", "UT", "84101"}},
    {"comma after the state, none after the city", {"Ann Lee", "4 Elm Rd", "St. Louis MO, 63101", "", ""},
     {"Ann", "", "Lee", "4 Elm Rd", "", "St. Louis", "MO", "63101"}},

    // A title stays out of the last name.
    {"title before the name", {"Mr. John Smith", "", "", "", ""}, {"John", "", "Smith", "", "", "", "", ""}},
    {"undotted title", {"Mrs Jane Doe", "", "", "", ""}, {"Jane", "", "Doe", "", "", "", "", ""}},
    {"title, name and initial", {"Dr. Ann B. Lee", "", "", "", ""}, {"Ann", "B", "Lee", "", "", "", "", ""}},

    // What the rules cannot read stays empty, and nothing fails.
    {"title and one word: a last name only", {"Mr. Smith", "", "", "", ""}, {"", "", "Smith", "", "", "", "", ""}},
    {"comma only near the start of the street", {"Ann Lee", "12, Main", "", "", ""},
     {"Ann", "", "Lee", "12, Main", "", "", "", ""}},
    {"city line without a blank after position 4", {"Ann Lee", "4 Elm Rd", "Springfield62701", "", ""},
     {"Ann", "", "Lee", "4 Elm Rd", "", "", "pr", "62701"}},

    // Suffixes read as whole words, and the apartment is what really follows the street.
    {"a suffix inside a word is not the suffix", {"Ann Lee", "45 Stanley st Apt 2", "", "", ""},
     {"Ann", "", "Lee", "45 Stanley st", "Apt 2", "", "", ""}},
    {"a suffix at the very end cuts nothing", {"Ann Lee", "123 Oak LN", "", "", ""},
     {"Ann", "", "Lee", "123 Oak LN", "", "", "", ""}},
    {"dots in an uncut street leave no scraps behind", {"Ann Lee", "123 N. Main St. Apt 5", "", "", ""},
     {"Ann", "", "Lee", "123 N Main St Apt 5", "", "", "", ""}},
};

}  // namespace

TEST(AddressParser, ReadsTheTypedLines) {
  for (const Case& c : kCases) EXPECT_EQ(partsOf(c.lines), c.expected) << c.story;
}

TEST(AddressParser, AllLinesEmptyGiveAnEmptyContact) {
  const capture::ParsedAddress p = capture::parseTypedAddress({});
  EXPECT_FALSE(p.refused);
  EXPECT_EQ(p.fields, ContactFields{});
}

TEST(AddressParser, LineOneWithoutABlankIsRefusedWithABeepAndNoWindow) {
  FakePlatform fake;
  EXPECT_FALSE(capture::addressForNewContact({"Smith", "123 Main st Apt 5", "", "", ""}, fake));
  EXPECT_EQ(fake.events, (QStringList{"beep", "message:Incorrect entry"}));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "Line 1 must contain a space.");
  EXPECT_EQ(fake.messages[0].flags, mb::OK);

  fake.events.clear();
  const auto parts = capture::addressForNewContact({"", "123 Main st", "", "", ""}, fake);
  ASSERT_TRUE(parts);
  EXPECT_EQ((*parts)[FStreet], "123 Main st");
  EXPECT_TRUE(fake.events.isEmpty());
}
