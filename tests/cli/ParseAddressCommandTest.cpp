// zentrova parse-address: the parts of typed lines, one a line, or the refusal.
#include "support/CommandTest.h"


using ParseAddressCommand = CommandTest;

TEST_F(ParseAddressCommand, PrintsTheEightPartsOrRefuses) {
  const QString out = run({"parse-address", "John Q. Smith", "123 Main street Apt 5", "New York, NY 10001"});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out,
            "First name: John\nMiddle initial: Q\nLast name: Smith\nStreet 1: 123 Main street\n"
            "Street 2: Apt 5\nCity: New York\nState: NY\nZip: 10001\n");

  EXPECT_EQ(run({"parse-address", "Smith"}), "");
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Line 1 must contain a space.")) << err.toStdString();
}
