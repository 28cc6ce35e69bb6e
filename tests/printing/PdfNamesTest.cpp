// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ContactFiles.h"
#include "printing/PdfNames.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A name is the prefix plus the day as year-month-day. A name already on disk gets -2, then -3,
// and the numbering is kept apart for each prefix and each day.
TEST(PdfNames, EachJobIsOfferedANameNotTakenYet) {
  QTemporaryDir dir;
  const QDate day(2026, 12, 7);
  const QString first = dir.filePath("labels-2026-12-07.pdf");
  EXPECT_EQ(nextPdfName(dir.path(), "labels", day), first);
  // Any file under the first name, whatever its contents, makes that name taken.
  writeBytes(first, "1");
  EXPECT_EQ(nextPdfName(dir.path(), "labels", day), dir.filePath("labels-2026-12-07-2.pdf"));
  writeBytes(dir.filePath("labels-2026-12-07-2.pdf"), "2");
  EXPECT_EQ(nextPdfName(dir.path(), "labels", day), dir.filePath("labels-2026-12-07-3.pdf"));
  // A new prefix or a new day starts again without a number.
  EXPECT_EQ(nextPdfName(dir.path(), "envelope", day), dir.filePath("envelope-2026-12-07.pdf"));
  EXPECT_EQ(nextPdfName(dir.path(), "labels", day.addDays(1)), dir.filePath("labels-2026-12-08.pdf"));
}
