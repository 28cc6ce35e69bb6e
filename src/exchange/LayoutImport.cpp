// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/LayoutImport.h"

#include "core/AppError.h"
#include "core/Text.h"
#include "exchange/ImportCleaning.h"

namespace importing {
namespace {

// Any position outside the row, negative ones included, reads as an empty cell, so rules and
// required cells may name positions a short line lacks.
QString cellAt(const CsvRow& row, qsizetype i) { return i >= 0 && i < row.size() ? row[i] : QString(); }

// A null needle is an unused slot of the fixed array and is passed over: with both slots null,
// holdsAll holds and holdsAny does not.
bool holdsAll(const QString& text, const std::array<const char*, 2>& needles) {
  for (const char* n : needles)
    if (n && !text.contains(QLatin1String(n))) return false;
  return true;
}

bool holdsAny(const QString& text, std::span<const char* const> needles) {
  for (const char* n : needles)
    if (n && text.contains(QLatin1String(n))) return true;
  return false;
}

bool headerTestHolds(const ImportLayout& layout, const QString& text) {
  return holdsAll(text, layout.headerHas) && !holdsAny(text, layout.headerLacks);
}

// The e-mail caption ends the header: each caption found moves the end, the last found wins.
std::optional<CsvRow> endAtEmailCaption(const QString& text) {
  // Each offset puts the end on the caption's comma when counted from its start, which text::instr
  // gives from 1 (0 when absent). For "Name,E-mail Address,Phone", instr gives 6, end is 20, and
  // the left 19 characters, "Name,E-mail Address", are kept. The list's order, not the text's,
  // decides which caption wins.
  constexpr std::pair<const char*, int> kCaptions[] = {
      {"E-mail Address,", 14}, {"Email Address,", 13}, {"E-mail,", 6}, {"Email,", 5}};
  qsizetype end = 0;
  for (const auto& [caption, offset] : kCaptions)
    if (const qsizetype at = text::instr(text, caption)) end = at + offset;
  // No e-mail caption: recognise refuses the header as not compatible unless its names can be
  // read.
  if (end == 0) return std::nullopt;
  return splitCellText(text::left(text, end - 1));
}

std::optional<CsvRow> prepareHeader(const ImportLayout& layout, const CsvRow& header) {
  const QString text = cellText(header);
  switch (layout.header) {
    case HeaderPrep::AsRead: return header;
    // The first 21 cells, whatever the header's length.
    case HeaderPrep::First21Cells: return header.mid(0, 21);
    case HeaderPrep::FromFirstName: {
      const qsizetype p = text::instr(text, "Name,E-mail Address");
      const qsizetype k = text::instr(text, "First Name,");
      // Without "First Name," the header cannot be prepared; recognise then reads by name or
      // throws.
      if (k == 0) return std::nullopt;
      return splitCellText(text::mid(text, k, (p - k) + (p + 18)));
    }
    case HeaderPrep::EndAtEmailCaption: return endAtEmailCaption(text);
  }
  return std::nullopt;
}

// kLastCell resolves against whichever row is given: the header's last cell for a caption, the
// line's own last cell for its value. An empty row gives -1, which cellAt reads as empty.
qsizetype headerIndex(int position, const CsvRow& header) { return position == kLastCell ? header.size() - 1 : position; }

// A layout fits when any one of its e-mail rules finds its caption at one of its positions; no
// other caption is checked.
bool fits(const ImportLayout& layout, const CsvRow& header) {
  for (const ColumnRule& rule : layout.columns) {
    if (rule.field != Email) continue;
    for (int i = rule.first; i <= rule.last; ++i)
      if (cellAt(header, headerIndex(i, header)) == QLatin1String(rule.caption)) return true;
  }
  return false;
}

// Layout 3 finds its e-mail cell by caption. Every other layout, and layout 3 without that
// caption, takes the prepared header's last cell, which for EndAtEmailCaption is the e-mail
// caption itself.
int emailCellOf(const ImportLayout& layout, const CsvRow& header) {
  if (layout.number == 3 && header.contains("E-mail Address")) return int(header.indexOf("E-mail Address"));
  return int(header.size()) - 1;
}

// Each matched caption is listed once, in rule order, even when several rules or positions match
// it, as layout 3's "E-mail Address" may at cell 2, 3 and the last.
QStringList captionsMatched(const ImportLayout& layout, const CsvRow& header) {
  QStringList used;
  for (const ColumnRule& rule : layout.columns)
    for (int i = rule.first; i <= rule.last; ++i) {
      const QString caption = cellAt(header, headerIndex(i, header));
      if (caption == QLatin1String(rule.caption) && !used.contains(caption)) used << caption;
    }
  return used;
}

// The prepared header serves the positions; the header as read serves the names and the test for a
// repeated header.
ReadingPlan layoutPlan(const ImportLayout& layout, const CsvRow& prepared, const CsvRow& header) {
  ReadingPlan plan;
  plan.kind = Recognition::Layout;
  plan.layout = &layout;
  plan.header = prepared;
  plan.emailCell = emailCellOf(layout, prepared);
  plan.rawHeader = header;
  plan.columnsUsed = captionsMatched(layout, prepared);
  // Every layout's header is also read by name, for what the positions do not carry.
  plan.byName.emplace(header);
  // The captions of fields the layout may take by name are added after its own, without repeats.
  if (layout.filledByName) {
    for (const QString& c : plan.byName->captionsUsed(layout.filledByName))
      if (!plan.columnsUsed.contains(c)) plan.columnsUsed << c;
  }
  return plan;
}

using TextOf = QString (*)(const QString&);

ContactFields importedTexts(const ContactFields& raw, TextOf textOf) {
  ContactFields f;
  for (int i = 0; i < kContactFieldCount; ++i) f[i] = textOf(raw[i]);
  return f;
}

bool blankLine(const CsvRow& line) {
  return std::all_of(line.begin(), line.end(), [](const QString& c) { return c.trimmed().isEmpty(); });
}

// Every field is asked by name (~0u). An address is taken from the others before the text
// conversion and the cleaning, so a taken address is converted and cleaned like the rest; no phone
// is tested (0).
std::optional<ContactFields> readByName(const ReadingPlan& plan, const CsvRow& line, TextOf textOf, QString* why,
                                        ImportExtras& extras) {
  if (line == plan.rawHeader) {  // a header repeated further down
    *why = "the header line again";
    return std::nullopt;
  }
  ContactFields f = plan.byName->read(line, ~0u, &extras);
  takeOtherAddressIfNone(f, extras);
  f = importedTexts(f, textOf);
  clean(f, kByNameCleaning, 0);
  return f;
}

QString quotedList(std::span<const char* const> texts, const char* joint) {
  QStringList quoted;
  for (const char* t : texts)
    if (t) quoted << QString("\"%1\"").arg(QLatin1String(t));
  return quoted.join(joint);
}

// The cells of a line as the layout reads them, or nothing (and why) when the layout skips it.
std::optional<CsvRow> preparedLine(const ReadingPlan& plan, const CsvRow& line, QString* why) {
  const ImportLayout& layout = *plan.layout;
  const QString text = cellText(line);
  const QString rule = QString("layout %1 skips ").arg(layout.number);
  // Layout 2 skips a line only when it holds both texts; the others skip one holding either, as
  // layout 5 does with "Name," or "First,".
  const bool skip = layout.skipNeedsAll ? holdsAll(text, layout.skipWhenLineHas) : holdsAny(text, layout.skipWhenLineHas);
  if (skip) {
    *why = rule + "a line holding " + quotedList(layout.skipWhenLineHas, layout.skipNeedsAll ? " and " : " or ");
    return std::nullopt;
  }
  CsvRow cells = line;
  if (layout.line == LinePrep::First21Cells) cells = cells.mid(0, 21);
  // Padding makes a short line reach the e-mail cell, so the test below finds it empty and skips
  // the line.
  if (layout.line == LinePrep::EndAfterEmailCell) {
    // Whatever the address's ending (.com or .de), the line ends after the e-mail's own cell.
    cells = cells.mid(0, plan.emailCell + 1);
    while (cells.size() < plan.emailCell + 1) cells << QString();
    if (cellAt(cells, plan.emailCell).trimmed().isEmpty()) {
      *why = rule + QString("a line without an e-mail address (cell %1)").arg(plan.emailCell + 1);
      return std::nullopt;
    }
  }
  // Tested on the cut cells and without trimming: a cell holding only blanks passes. Cells are
  // numbered from 1 in the reason, so layout 2's required cell 14 is reported as cell 15.
  for (int required : layout.cellsRequired)
    if (required >= 0 && cellAt(cells, required).isEmpty()) {
      const QString caption = cellAt(plan.header, required);
      *why = rule + QString("a line whose cell %1%2 is empty")
                        .arg(required + 1)
                        .arg(caption.isEmpty() ? QString() : QString(" (\"%1\")").arg(caption));
      return std::nullopt;
    }
  return cells;
}

}  // namespace

// The first layout whose header test holds decides: its plan when the prepared header has its
// e-mail caption, else the by-name plan when the names are usable, else its plan anyway when the
// header could be prepared. A layout 5 header without an e-mail caption is refused as not
// compatible; any other unpreparable header throws. With no test holding, the by-name plan or an
// empty one is returned.
ReadingPlan recognise(const CsvRow& header) {
  const QString text = cellText(header);
  ReadingPlan byName;
  byName.byName.emplace(header);
  byName.rawHeader = header;
  const bool namesUsable = byName.byName->usable();
  if (namesUsable) {
    byName.kind = Recognition::ByName;
    byName.columnsUsed = byName.byName->captionsUsed();
  }
  for (const ImportLayout& layout : kImportLayouts) {
    if (!headerTestHolds(layout, text)) continue;
    const std::optional<CsvRow> prepared = prepareHeader(layout, header);
    if (prepared && fits(layout, *prepared)) return layoutPlan(layout, *prepared, header);
    if (namesUsable) return byName;
    if (prepared) return layoutPlan(layout, *prepared, header);
    if (layout.header == HeaderPrep::EndAtEmailCaption) {
      ReadingPlan refused;
      refused.kind = Recognition::NotCompatible;
      return refused;
    }
    throw AppError{Err::InvalidCall};
  }
  return namesUsable ? byName : ReadingPlan{};
}

// The cleaned fields of a line, each cell's text taken by textOf, before any fitting; extras
// as the file has them.
static std::optional<ContactFields> readCleaned(const ReadingPlan& plan, const CsvRow& line, TextOf textOf,
                                                QString* why, ImportExtras& extras) {
  if (blankLine(line)) {
    *why = "no value in it";
    return std::nullopt;
  }
  if (plan.kind == Recognition::ByName) return readByName(plan, line, textOf, why, extras);
  // Any other kind gives no fields and leaves why as it was.
  if (plan.kind != Recognition::Layout) return std::nullopt;
  const std::optional<CsvRow> cells = preparedLine(plan, line, why);
  if (!cells) return std::nullopt;
  const ImportLayout& layout = *plan.layout;
  ContactFields f;
  // Rules run in order, so a later match overwrites an earlier one; the caption is checked in the
  // prepared header, the value taken from the prepared line.
  for (const ColumnRule& rule : layout.columns)
    for (int i = rule.first; i <= rule.last; ++i) {
      if (cellAt(plan.header, headerIndex(i, plan.header)) != QLatin1String(rule.caption)) continue;
      const QString value = textOf(cellAt(*cells, headerIndex(i, *cells)));
      f[rule.field] = rule.initialOnly ? value.left(1) : value;
    }
  // Cleaning runs first; the fields the layout never keeps are cleared after it.
  clean(f, layout.cleaning, layout.phonesTested);
  for (int i = 0; i < kContactFieldCount; ++i)
    if (layout.alwaysEmpty & bit(ContactField(i))) f[i].clear();
  // Missing: fields the layout may take by name that are still empty after clearing.
  unsigned missing = 0;
  for (int i = 0; i < kContactFieldCount; ++i)
    if ((layout.filledByName & bit(ContactField(i))) && f[i].isEmpty()) missing |= bit(ContactField(i));
  // The by-name read runs even when nothing is missing, with extras passed to it.
  ContactFields named = plan.byName->read(line, missing, &extras);
  if (!missing) return f;
  // An address the layout reads by position stays; one read by name may be the work address.
  if (missing & kAddressFields) {
    // The layout's own values fill the fields that are not missing, so takeOtherAddressIfNone sees
    // the whole record when it decides there is no address.
    for (int i = 0; i < kContactFieldCount; ++i)
      if (!(missing & bit(ContactField(i)))) named[i] = f[i];
    takeOtherAddressIfNone(named, extras);
  }
  // Only missing fields are converted and kept; the others are emptied so the by-name cleaning
  // touches only values read by name.
  for (int i = 0; i < kContactFieldCount; ++i)
    named[i] = missing & bit(ContactField(i)) ? textOf(named[i]) : QString();
  clean(named, kByNameCleaning, 0);
  for (int i = 0; i < kContactFieldCount; ++i)
    if (missing & bit(ContactField(i))) f[i] = named[i];
  return f;
}

// Cells become record text (importedText), and the fields are fitted to the record; the skip
// reason is dropped when the caller passes no place for it.
std::optional<ContactFields> readLine(const ReadingPlan& plan, const CsvRow& line, FitNotes* notes, QString* skipped) {
  QString unused;
  ImportExtras extras;
  std::optional<ContactFields> f = readCleaned(plan, line, importedText, skipped ? skipped : &unused, extras);
  if (f) fitToRecord(*f, extras, notes);
  return f;
}

// Every character is kept (flatText), and nothing is fitted; extras go nowhere when the caller
// passes none.
std::optional<ContactFields> readLineWhole(const ReadingPlan& plan, const CsvRow& line, ImportExtras* extras) {
  QString unused;
  ImportExtras none;
  return readCleaned(plan, line, flatText, &unused, extras ? *extras : none);
}

}  // namespace importing
