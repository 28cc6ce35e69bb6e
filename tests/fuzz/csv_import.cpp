// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a file to import: the import writes only whole contact records, and what it
// wrote, exported and imported again, comes back byte for byte.
#include "ImportChecks.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString input =
      fuzzcheck::writeFile("input.csv", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  int imported = 0;
  const QByteArray records = fuzzcheck::importIntoEmptyFile(input, "Imported.DAT", &imported);
  fuzzcheck::checkRecords(records, imported);
  fuzzcheck::checkRoundTrip(records);
  return 0;
}
