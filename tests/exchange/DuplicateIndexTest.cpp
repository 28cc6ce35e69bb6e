// SPDX-License-Identifier: GPL-3.0-or-later
// The duplicate test: what counts as a contact already on file.
#include "exchange/DuplicateIndex.h"
#include "contacts/ContactFile.h"
#include "support/ContactFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ContactRecord contact(const QString& first, const QString& last, const QString& email) {
  ContactFields f;
  f[FName] = first;
  f[LName] = last;
  f[Email] = email;
  return ContactRecord::fromFields(f, true);
}

}  // namespace

TEST(DuplicateIndex, SameEmailOrNamesContainedInARecordOnFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Friends.DAT");
  ContactRecord deleted = contact("Old", "Record", "old@example.com");
  deleted.setMember(memberOf(FName), kDeletedMarker);
  writeBytes(path, contact("Jonathan", "Smithers", "jon@example.com").bytes() + contact("Ann", "Lee", "").bytes() +
                       contact("", "", "nobody@example.com").bytes() + deleted.bytes());
  const auto file = ContactFile::openForReading(path);
  const DuplicateIndex index(*file);
  const struct {
    const char *first, *last, *email;
    bool duplicate;
  } cases[] = {
      {"Jon", "Smith", "", true},                      // contained in Jonathan Smithers
      {"Bob", "Ray", "  jon@example.com", true},       // the same e-mail, blanks aside
      {"Bob", "Ray", "JON@example.com", false},        // compared case by case
      {"Jon", "Lee", "", false},                       // both names must be contained in one record
      {"", "Lee", "", true},                           // an empty name is contained in every name
      {"Ann", "", "", true},
      {"Bob", "Ray", "", false},                       // an empty e-mail matches nothing
      {"", "", "", false},                             // no names: by e-mail only
      {"", "", "nobody@example.com", true},
      {"*DELETED*", "Record", "", true},               // marked records are compared like any other
      {"Jon", "Smithers\nLee", "", false},             // a hit across two names does not count
  };
  for (const auto& c : cases)
    EXPECT_EQ(index.matches(contact(c.first, c.last, c.email)), c.duplicate)
        << c.first << " " << c.last << " " << c.email;
}

TEST(DuplicateIndex, AnEmptyFileHoldsNoDuplicates) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Empty.DAT");
  writeBytes(path, {});
  const DuplicateIndex index(*ContactFile::openForReading(path));
  EXPECT_FALSE(index.matches(contact("", "Lee", "")));
}
