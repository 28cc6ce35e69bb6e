// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CsvAddressBook.h"

#include "contacts/ContactFile.h"
#include "exchange/CsvReader.h"
#include "exchange/ImportInput.h"
#include "exchange/LayoutImport.h"

#include <QFileInfo>
#include <memory>

namespace {

// The rows of the lines, read with the separator their first line shows (a "sep=" line names
// it and is skipped), the header row read into `header`; nothing when there is no row at all.
std::unique_ptr<CsvRowReader> rowsAfterHeader(LineSource& lines, CsvRow& header) {
  TextLine first;
  if (!lines.next(first)) return nullptr;
  const CsvDialect dialect = csvDialectOf(first.text);
  if (dialect.linesSkipped == 0) lines.putBack(std::move(first));
  auto rows = std::make_unique<CsvRowReader>(lines, dialect.separator);
  int line = 0;
  return rows->next(header, line) ? std::move(rows) : nullptr;
}

bool readable(importing::Recognition kind) {
  return kind == importing::Recognition::Layout || kind == importing::Recognition::ByName;
}

}  // namespace

bool startsWithCsvHeader(QStringView head) {
  if (head.contains(QChar(0))) return false;
  StringLines lines(head);
  CsvRow header;
  if (!rowsAfterHeader(lines, header)) return false;
  try {
    return readable(importing::recognise(header).kind);
  } catch (const AppError&) {
    return false;
  }
}

void readCsvAddressBook(const QString& path,
                        const std::function<void(ContactFields&, const importing::ImportExtras&)>& each) {
  const ImportInputFacts facts = scanImportInput(path);  // the limits, before a contact is kept
  ImportTextReader lines(path, facts.encoding);
  CsvRow row;
  const std::unique_ptr<CsvRowReader> rows = rowsAfterHeader(lines, row);
  if (!rows) throw AppError{Err::InputPastEnd};
  const importing::ReadingPlan plan = importing::recognise(row);
  if (!readable(plan.kind))
    throw ContactFileRefused{Err::InvalidFileFormat, "No contacts",
                             QFileInfo(path).fileName() + ": the header line names no column to read contacts from."};
  int line = 0;
  while (rows->next(row, line)) {
    importing::ImportExtras extras;
    if (auto fields = importing::readLineWhole(plan, row, &extras)) each(*fields, extras);
  }
}
