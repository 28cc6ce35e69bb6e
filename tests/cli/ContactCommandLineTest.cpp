// SPDX-License-Identifier: GPL-3.0-or-later
// The contact file from a script: birthdays lists what opening the file would announce,
// show prints records field by field.
#include "support/ContactFiles.h"
#include "contacts/ContactFile.h"
#include "support/CommandTest.h"


namespace {

struct ContactCommandLine : CommandTest {
  QString path = dir.filePath("Family.DAT");
};

}  // namespace

TEST_F(ContactCommandLine, BirthdaysPrintsOneLinePerAnnouncementSoonestFirst) {
  writeBytes(path, recordBytes("Ann", "Lee", "01/02/1980") + recordBytes("Bob", "Ray", "12/30/1970") +
                       recordBytes("Cy", "Off", "12/31/1970", false) + recordBytes("Di", "Far", "03/01/1970"));
  EXPECT_EQ(run({"birthdays", path, "--today", "2025-12-28"}),
            "Bob Ray has a birthday coming up on 12/30\nAnn Lee has a birthday coming up on 01/02\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(run({"birthdays", path, "--today", "2026-06-01"}), "");
  EXPECT_EQ(code, 0);
}

TEST_F(ContactCommandLine, BirthdaysRefusesABadDateOrAFileThatIsNotAContactFile) {
  writeBytes(path, recordBytes("Ann", "Lee"));
  run({"birthdays", path, "--today", "28/12/2025"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("YYYY-MM-DD"));
  writeBytes(path, "not contacts");
  run({"birthdays", path});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("is not a contact file"));
  run({"birthdays", dir.filePath("missing.DAT")});
  EXPECT_EQ(code, 2);
  EXPECT_FALSE(QFile::exists(dir.filePath("missing.DAT")));  // inspecting never creates
}

TEST_F(ContactCommandLine, ShowPrintsTheSixteenNamedFields) {
  ContactFields f = person("Ann", "Lee", "04/10/1980");
  f[City] = "Springfield";
  f[State] = "il";
  writeBytes(path, recordBytes("Zed", "First") + ContactRecord::fromFields(f, true).bytes());
  const QString out = run({"show", path, "2"});
  EXPECT_EQ(code, 0);
  const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines[0], "Record 2");
  EXPECT_EQ(lines[1], "  FirstName  Ann");
  EXPECT_EQ(lines[6], "  City       Springfield");
  EXPECT_EQ(lines[7], "  State      IL");
  EXPECT_EQ(lines[14], "  Birthdate  04/10/1980");
  EXPECT_EQ(lines[16].trimmed(), "Notes");
}

TEST_F(ContactCommandLine, ShowWithoutNumberPrintsEveryRecordAndRefusesAMissingOne) {
  writeBytes(path, recordBytes("A1", "X") + recordBytes("A2", "X") + recordBytes("A3", "X"));
  const QString out = run({"show", path});
  EXPECT_EQ(out.count("Record "), 3);
  EXPECT_TRUE(out.contains("Record 3\n  FirstName  A3\n"));
  run({"show", path, "4"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("no record 4"));
}

TEST_F(ContactCommandLine, ShowWorksWhileTheWindowHoldsTheFile) {
  writeBytes(path, recordBytes("Ann", "Lee"));
  auto open = ContactFile::open(path);
  EXPECT_TRUE(run({"show", path, "1"}).contains("FirstName  Ann"));
  EXPECT_EQ(code, 0);
}
