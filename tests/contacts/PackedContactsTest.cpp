// SPDX-License-Identifier: GPL-3.0-or-later
// Packed contacts come back as they went in: every value, empty, short or of a length that
// takes several bytes, letters beyond ASCII, and the two marks.
#include "contacts/PackedContacts.h"

#include <gtest/gtest.h>

TEST(PackedContacts, EveryValueAndMarkComesBackAsAdded) {
  Contact full;
  for (int f = 0; f < kContactFieldCount; ++f) full.fields[size_t(f)] = QString("v%1 é").arg(f);
  full.namePrefix = "Dr.";
  full.nameSuffix = "Jr.";
  full.organisation = "Acme";
  full.reminderOn = true;
  Contact sparse;
  sparse[City] = "Rancho Santa Margarita";
  sparse[FName] = QString::fromUtf8("Zoë \xF0\x9F\x98\x80");
  sparse.markedDeleted = true;
  Contact huge;
  huge[Notes] = QString(70'000, u'n');  // a length of three bytes
  huge[Email] = "a@b.c";
  const std::vector<Contact> cases = {full, sparse, Contact{}, huge};
  PackedContacts packed;
  for (const Contact& c : cases) packed.add(c);
  packed.shrink();
  ASSERT_EQ(packed.count(), int(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    const Contact got = packed.at(int(i));
    EXPECT_EQ(got.fields, cases[i].fields) << i;
    EXPECT_EQ(got.namePrefix + got.nameSuffix + got.organisation,
              cases[i].namePrefix + cases[i].nameSuffix + cases[i].organisation) << i;
    EXPECT_EQ(got.reminderOn, cases[i].reminderOn) << i;
    EXPECT_EQ(got.markedDeleted, cases[i].markedDeleted) << i;
  }
}
