// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova details: one contact's detail page from the command line, on a real data file.
#include "support/ContactFiles.h"
#include "support/CommandTest.h"

#include <QFile>

namespace {

struct DetailsCommand : CommandTest {
  QString data = dir.filePath("Friends.DAT");
  void SetUp() override {
    // Record 1 is Ann Lee and record 2 is Bob Ray with a birthdate and an email, so --record
    // counts from 1 in the order the records are written here.
    ContactFields bob = person("Bob", "Ray", "12/24/1975");
    bob[Email] = "bob@example.com";
    writeBytes(data, recordBytes("Ann", "Lee") + ContactRecord::fromFields(bob, true).bytes());
  }
};

}  // namespace

TEST_F(DetailsCommand, PrintsTheChosenContactOncePerCopy) {
  // Record 2 picks Bob, and two copies must give two pages, each holding all of Bob's values and
  // none of Ann's.
  run({"details", data, "--record", "2", "--copies", "2", "--pdf", pdf});
  ASSERT_EQ(code, 0);
  EXPECT_EQ(readPdfWords(pdf).pages.size(), 2u);
  for (int page : {0, 1}) {
    const QStringList w = words(page);
    EXPECT_TRUE(w.contains("Bob") && w.contains("Ray")) << w.join(' ').toStdString();
    EXPECT_TRUE(w.contains("12/24/1975"));
    EXPECT_TRUE(w.contains("bob@example.com"));
    EXPECT_FALSE(w.contains("Ann"));
  }
}

TEST_F(DetailsCommand, ARecordOutsideTheFileIsRefused) {
  // The file holds two records, so 3 is past its end: exit code 2, and no PDF is begun.
  run({"details", data, "--record", "3", "--pdf", pdf});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("there is no record 3; the file holds 2")) << err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(DetailsCommand, AMissingFileIsRefusedAndCreatesNothing) {
  // Refusing a missing file must not leave an empty data file or a PDF behind.
  run({"details", dir.filePath("none.DAT"), "--record", "1", "--pdf", pdf});
  EXPECT_EQ(code, 2);
  EXPECT_FALSE(QFile::exists(dir.filePath("none.DAT")));
  EXPECT_FALSE(QFile::exists(pdf));
}
