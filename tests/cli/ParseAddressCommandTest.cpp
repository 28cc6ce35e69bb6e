// zentrova parse-address: the parts of typed lines as Add Contact gets them, or the refusal.
#include "support/PdfWords.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(ParseAddressCommand, PrintsTheFittedPartsOrRefuses) {
  int code = -1;
  QString err;
  const QString out =
      runProgram(ZENTROVA_BINARY, {"parse-address", "John Q. Smith", "123 Main street Apt 5", "Rancho Santa Margarita, CA 92688"},
                 &code, &err);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out,
            "First name: John\nMiddle initial: Q\nLast name: Smith\nStreet 1: 123 Main street\n"
            "Street 2: Apt 5\nCity: Rancho Santa Mar\nState: CA\nZip: 92688\nCountry: \n");
  EXPECT_TRUE(err.contains("shortened to fit: City")) << err.toStdString();

  EXPECT_EQ(runProgram(ZENTROVA_BINARY, {"parse-address", "Smith"}, &code, &err), "");
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Line 1 must contain a space.")) << err.toStdString();
}
