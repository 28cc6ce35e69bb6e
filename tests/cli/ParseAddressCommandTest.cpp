// zentrova parse-address: the parts of typed lines, one a line, or the refusal.
#include "support/PdfWords.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(ParseAddressCommand, PrintsTheEightPartsOrRefuses) {
  int code = -1;
  QString err;
  const QString out = runProgram(ZENTROVA_BINARY,
                                 {"parse-address", "John Q. Smith", "123 Main street Apt 5", "New York, NY 10001"},
                                 &code, &err);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out,
            "First name: John\nMiddle initial: Q\nLast name: Smith\nStreet 1: 123 Main street\n"
            "Street 2: Apt 5\nCity: New York\nState: NY\nZip: 10001\n");

  EXPECT_EQ(runProgram(ZENTROVA_BINARY, {"parse-address", "Smith"}, &code, &err), "");
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Line 1 must contain a space.")) << err.toStdString();
}
