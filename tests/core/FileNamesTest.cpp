// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileNames.h"

#include <gtest/gtest.h>

TEST(FileNames, EveryNameGoesBackToItsExactBytes) {
  const QByteArray names[] = {
      "plain.DAT", "Fr\xc3\xa9" "d\xc3\xa9ric.DAT",  // valid UTF-8
      "out\xff.pdf", "caf\xe9.DAT",                   // Latin-1 bytes, not UTF-8
      "\xc3(", "\xed\xa0\x80", "\xf8\x88\x80\x80\x80", "\xe2\x82",  // broken or forbidden sequences
      "\xf0\x9f\x98\x80 smile",                        // a character outside the BMP
  };
  for (const QByteArray& bytes : names) {
    SCOPED_TRACE(bytes.toHex().toStdString());
    EXPECT_EQ(nativeFileName(fileNameFromNative(bytes)), bytes);
  }
  EXPECT_EQ(fileNameFromNative("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
  EXPECT_TRUE(qtCanNameFile(fileNameFromNative("caf\xc3\xa9")));
  EXPECT_FALSE(qtCanNameFile(fileNameFromNative("caf\xe9")));
}
