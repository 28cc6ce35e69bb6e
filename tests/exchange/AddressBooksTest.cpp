// SPDX-License-Identifier: GPL-3.0-or-later
// One contact through each kind of address book: a contact file cuts its values to the
// record's widths and says so; a vCard or CSV file keeps every value whole.
#include "exchange/AddressBooks.h"

#include "contacts/ContactFile.h"
#include "support/ContactFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Longer than a contact file keeps: last name 16, street 30, city 16.
const QString kLast = "Featherstonehaugh", kStreet = "120 Riverside Boulevard, Apt 21F",
              kCity = "Rancho Santa Margarita";

Contact longContact() {
  Contact c;
  c[FName] = QString::fromUtf8("Zoë");
  c[LName] = kLast;
  c[FStreet] = kStreet;
  c[SStreet] = "Suite 1600";
  c[City] = kCity;
  c[State] = "CA";
  c[Birthdate] = "04/10/1980";
  return c;
}

struct SourceCase {
  const char* name;
  const char* file;
  QByteArray bytes;  // empty: a contact file written from longContact()
  AddressBookKind kind;
  QString last, street, city;
  bool readOnly;
};

}  // namespace

TEST(AddressBooks, TheContactValueThroughEachSource) {
  const QByteArray vcard = "\xEF\xBB\xBF\r\n\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Featherstonehaugh;Zo\xC3\xAB;;Dr.;Jr.\r\n"
                           "ORG:Acme\r\nADR;TYPE=home:;Suite 1600;120 Riverside Boulevard\\, Apt 21F;"
                           "Rancho Santa Margarita;CA;;\r\nBDAY:1980-04-10\r\nEND:VCARD\r\n";
  const QByteArray csv = "First Name,Last Name,Home Street,Home Street 2,Home City,Home State,Birthday\r\n"
                         "Zo\xC3\xAB,Featherstonehaugh,\"120 Riverside Boulevard, Apt 21F\",Suite 1600,"
                         "Rancho Santa Margarita,CA,1980-04-10\r\n";
  // Read a row at a time: its separator named first, blank lines past what the kind is told
  // from, then a letter of the old code page that only a pass over the whole file finds.
  const QByteArray csv1252 = "sep=;\r\nFirst Name;Last Name;Home Street;Home Street 2;Home City;Home State;Birthday\r\n" +
                             QByteArray(70'000, '\n') +
                             "Zo\xEB;Featherstonehaugh;120 Riverside Boulevard, Apt 21F;Suite 1600;"
                             "Rancho Santa Margarita;CA;1980-04-10\r\n";
  const SourceCase cases[] = {
      {"contact file", "a.DAT", {}, AddressBookKind::ContactFile, kLast.left(16), kStreet.left(30), kCity.left(16), false},
      {"vCard", "phone.vcf", vcard, AddressBookKind::VCard, kLast, kStreet, kCity, false},
      // What a file is comes from its content, not its name.
      {"vCard named .csv", "phone.csv", vcard, AddressBookKind::VCard, kLast, kStreet, kCity, false},
      {"CSV", "mail.csv", csv, AddressBookKind::Csv, kLast, kStreet, kCity, true},
      {"CSV in the code page", "old.csv", csv1252, AddressBookKind::Csv, kLast, kStreet, kCity, true},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(c.file);
    std::vector<ContactRecord::Shortened> shortened;
    if (c.bytes.isEmpty()) {
      writeBytes(path, ContactRecord::fromContact(longContact(), &shortened).bytes());
      // The record says what it could not hold, once per field.
      ASSERT_EQ(shortened.size(), 3u);
      EXPECT_EQ(shortened[0].field, LName);
      EXPECT_EQ(shortened[0].before, kLast);
      EXPECT_EQ(shortened[0].after, kLast.left(16));
      EXPECT_EQ(shortened[2].field, City);
    } else {
      writeBytes(path, c.bytes);
    }
    EXPECT_EQ(addressBookKind(path), c.kind);
    const auto source = openAddressBookForReading(path);
    ASSERT_EQ(source->count(), 1);
    const Contact got = source->contact(1);
    EXPECT_EQ(got[FName], QString::fromUtf8("Zoë"));
    EXPECT_EQ(got[LName], c.last);
    EXPECT_EQ(got[FStreet], c.street);
    EXPECT_EQ(got[SStreet], "Suite 1600");
    EXPECT_EQ(got[City], c.city);
    EXPECT_EQ(got[Birthdate], "04/10/1980");
    EXPECT_EQ(source->isReadOnly(), c.readOnly);
    if (c.kind == AddressBookKind::VCard) {
      EXPECT_EQ(got.namePrefix, "Dr.");
      EXPECT_EQ(got.nameSuffix, "Jr.");
      EXPECT_EQ(got.organisation, "Acme");
    }
  }
}

TEST(AddressBooks, AnExistingContactFileReadsAndWritesBackToTheSameBytes) {
  // Every byte of a record, as another program or an older version may have left it: a
  // trailing blank in the middle initial, code-page letters, the flag on.
  QByteArray bytes;
  for (const ContactFields& f : {person(QString::fromUtf8("Zoë"), "Lee", "04/10/1980"), person("Ann", "O'Neil")}) {
    ContactFields g = f;
    g[City] = QString::fromUtf8("Málaga");
    g[Notes] = "Met at the fair; likes tea";
    bytes += ContactRecord::fromFields(g, true).bytes();
  }
  QTemporaryDir dir;
  writeBytes(dir.filePath("a.DAT"), bytes);
  const auto source = openAddressBookForReading(dir.filePath("a.DAT"));
  QByteArray again;
  for (int n = 1; n <= source->count(); ++n) again += ContactRecord::fromContact(source->contact(n)).bytes();
  EXPECT_EQ(again, bytes);
}
