// SPDX-License-Identifier: GPL-3.0-or-later
// zentrova parse-address: the parts of typed lines as Add Contact gets them, or the refusal.
#include "support/CommandTest.h"


using ParseAddressCommand = CommandTest;

TEST_F(ParseAddressCommand, PrintsTheFittedPartsOrRefuses) {
  const QString out = run({"parse-address", "John Q. Smith", "123 Main street Apt 5", "Rancho Santa Margarita, CA 92688"});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out,
            "First name: John\nMiddle initial: Q\nLast name: Smith\nStreet 1: 123 Main street\n"
            "Street 2: Apt 5\nCity: Rancho Santa Mar\nState: CA\nZip: 92688\nCountry: \n");
  EXPECT_TRUE(err.contains("shortened to fit: City")) << err.toStdString();

  EXPECT_EQ(run({"parse-address", "Smith"}), "");
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Line 1 must contain a space.")) << err.toStdString();
}
