// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One reader for every header layout: the header line picks a layout from the table (or,
// when none fits, columns by header name), and each data line then becomes the cleaned
// fields of one contact, or is skipped.
#include "exchange/CsvReader.h"
#include "exchange/HeaderNames.h"
#include "exchange/ImportCleaning.h"
#include "exchange/ImportLayouts.h"

#include <optional>

namespace importing {

enum class Recognition {
  Layout,        // one of the five layouts, read by cell positions
  ByName,        // columns taken by header name
  NoLayout,      // nothing to read: the import ends without a word
  NotCompatible  // a layout-5 header without an e-mail caption and no usable names
};

struct ReadingPlan {
  Recognition kind = Recognition::NoLayout;
  const ImportLayout* layout = nullptr;
  CsvRow header;          // the prepared header the positions refer to
  int emailCell = -1;     // where a line ends when the layout cuts after the e-mail
  std::optional<NamedColumns> byName;  // the whole header's names
  QStringList columnsUsed;
  CsvRow rawHeader;
};

// The header test of each layout in turn, then its preparation. A layout fits when one of
// its e-mail columns holds its caption; when it does not, columns are taken by name if the
// header names any. Throws AppError 5 for a layout-3 header that cannot be prepared and
// offers no names.
ReadingPlan recognise(const CsvRow& header);

// The cleaned fields of one data line, or nothing when the line is skipped (and skipped,
// when given, says why: "layout 5 skips a line whose cell 1 (\"Name\") is empty"); notes,
// when given, learns what fitting the values into a record changed.
std::optional<ContactFields> readLine(const ReadingPlan& plan, const CsvRow& line, FitNotes* notes = nullptr,
                                      QString* skipped = nullptr);
// The cleaned fields of a line as they are, before any fitting into a record: every value
// whole, in every character (a file listed or printed as it is); extras, when given, learns
// the name's prefix and suffix and the organisation.
std::optional<ContactFields> readLineWhole(const ReadingPlan& plan, const CsvRow& line, ImportExtras* extras = nullptr);

}  // namespace importing
