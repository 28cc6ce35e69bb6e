// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ContactImport.h"

#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "core/AppError.h"
#include "core/Platform.h"
#include "core/Text.h"
#include "exchange/DuplicateIndex.h"
#include "exchange/ImportCleaning.h"
#include "exchange/ImportInput.h"
#include "exchange/LayoutImport.h"
#include "exchange/VCardReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

// A contact read: its line, its fields fitted to a record, what fitting changed, and the
// reminder setting its card gives (none for a CSV line).
using Sink = std::function<void(int line, const ContactFields&, const importing::FitNotes&, std::optional<bool> reminder)>;

ContactRecord recordOf(const ContactFields& fields, bool reminderOn, bool* blank) {
  ContactRecord record;
  *blank = true;
  for (int f = 0; f < kContactFieldCount; ++f) {
    const QString value = text::ltrim(fields[f]);
    *blank = *blank && value.trimmed().isEmpty();
    record.setMember(memberOf(ContactField(f)), value);
  }
  record.setReminderFlag(reminderOn);
  return record;
}

QString nameOf(const ContactFields& f) { return QStringList{f[FName].trimmed(), f[LName].trimmed()}.join(u' ').trimmed(); }

QString fieldName(ContactField f) {
  QString caption = QString::fromLatin1(fieldInfo(f).caption);
  return caption.left(caption.indexOf(u'(') > 0 ? caption.indexOf(u'(') : caption.size()).remove(u':').trimmed();
}

// What fitting a written contact's values changed, into the report.
void noteFitting(ImportReport& report, int line, const importing::FitNotes& notes) {
  for (const auto& m : notes.moved) report.movedToNotes.push_back({line, m.what, m.value, m.stored});
  for (const auto& m : notes.leftOut) report.leftOut.push_back({line, m.what, m.value, {}});
  for (const auto& c : notes.shortened) report.shortened.push_back({line, fieldName(c.field), c.before, c.after});
}

// Writes each contact that is neither empty nor on file already, counting them and noting
// what the report tells. Records are written in batches, all of them one change of the file
// (importContacts).
class RecordWriter {
 public:
  RecordWriter(ContactSession& session, ImportReport& report)
      : session_(session), onFile_(session.contacts()), report_(report) {}

  void write(int line, const ContactFields& fields, const importing::FitNotes& notes) {
    bool blank = false;
    const ContactRecord record = recordOf(fields, session_.reminderOn(), &blank);
    if (blank) {
      report_.notImported.push_back({line, "no value in it"});
      return;
    }
    if (const int match = onFile_.matchOf(record)) {
      ++report_.duplicates;
      report_.duplicatesNamed.push_back(
          {line, nameOf(record.fields()),
           nameOf(session_.contacts().read(match).fields()) + " (record " + QString::number(match) + ")"});
      return;
    }
    noteFitting(report_, line, notes);
    waiting_.push_back(record);
    ++written_;
    if (waiting_.size() >= kBatch) flush();
  }
  // Writes what waits; the import calls it once more at its end, finished or cancelled.
  void flush() {
    if (waiting_.empty()) return;
    session_.appendAll(waiting_);
    waiting_.clear();
  }
  int written() const { return written_; }

 private:
  static constexpr size_t kBatch = 5000;
  ContactSession& session_;
  DuplicateIndex onFile_;  // the records on file when the import began
  ImportReport& report_;
  std::vector<ContactRecord> waiting_;
  int written_ = 0;
};

// The progress shown as lines are read (when there is a platform to show it).
class LineProgress {
 public:
  LineProgress(Platform* platform, int total)
      : progress_(platform ? platform->progress(QT_TRANSLATE_NOOP("Messages", "Importing contacts"), total) : nullptr), total_(total) {}
  // Before each contact: false when the user cancelled. A dialog redraw per contact would
  // cost more than the contact itself.
  bool before(int linesDone) { return !progress_ || (count_++ % 25 != 0) || progress_->step(std::min(linesDone, total_)); }
  bool finish() { return !progress_ || progress_->step(total_); }

 private:
  std::unique_ptr<Progress> progress_;
  int total_, count_ = 0;
};

ImportResult::Outcome ended(bool finished) {
  return finished ? ImportResult::Outcome::Imported : ImportResult::Outcome::Cancelled;
}

void readCsvContacts(Platform* platform, ImportTextReader& lines, int totalLines, const Sink& sink, ImportResult& result) {
  TextLine first;
  if (!lines.next(first)) throw AppError{Err::InputPastEnd};
  const CsvDialect dialect = csvDialectOf(first.text);
  if (dialect.linesSkipped == 0) lines.putBack(std::move(first));
  CsvRowReader rows(lines, dialect.separator);
  CsvRow row;
  int headerLine = 0;
  if (!rows.next(row, headerLine)) throw AppError{Err::InputPastEnd};
  const importing::ReadingPlan plan = importing::recognise(row);
  if (plan.kind == importing::Recognition::NoLayout) result.outcome = ImportResult::Outcome::NoLayout;
  if (plan.kind == importing::Recognition::NotCompatible) result.outcome = ImportResult::Outcome::NotCompatible;
  if (result.outcome != ImportResult::Outcome::Imported) return;
  result.format = plan.layout ? QString("layout %1").arg(plan.layout->number) : QString("columns by name");
  result.columnsUsed = plan.columnsUsed;
  LineProgress progress(platform, totalLines - headerLine);
  bool finished = true;
  for (int line = 0; finished && rows.next(row, line);) {
    if (!(finished = progress.before(line - headerLine - 1))) break;
    importing::FitNotes notes;
    QString why;
    if (const auto fields = importing::readLine(plan, row, &notes, &why)) sink(line, *fields, notes, std::nullopt);
    else result.report.notImported.push_back({line, why});
  }
  result.report.strayQuoteLines = rows.strayQuoteLines();
  result.outcome = ended(finished && progress.finish());
}

void readVCardContacts(Platform* platform, ImportTextReader& lines, int totalLines, const Sink& sink, ImportResult& result) {
  vcard::CardReader cards(lines);
  result.format = "vCard";
  LineProgress progress(platform, totalLines);
  bool finished = true;
  vcard::Card card;
  while (finished && cards.next(card)) {
    if (!(finished = progress.before(card.line - 1))) break;
    ContactFields f;
    for (int field = 0; field < kContactFieldCount; ++field) f[field] = importing::importedText(card.fields[field]);
    if (card.recordValues) importing::clean(f, importing::kRecordCardCleaning, 0);
    else importing::clean(f, importing::kByNameCleaning, 0);
    importing::FitNotes notes;
    importing::fitToRecord(f, {{}, card.nameSuffix, {}, std::move(card.otherAddresses), card.recordValues}, &notes);
    sink(card.line, f, notes, card.reminderOn);
    for (const QString& p : card.properties)
      if (!result.columnsUsed.contains(p)) result.columnsUsed << p;
  }
  for (const vcard::SkippedLine& s : cards.takeSkipped()) result.report.notImported.push_back({s.line, s.reason});
  result.outcome = ended(finished && progress.finish());
}

// Reads the file a line at a time, handing each contact to the sink; what was left out goes
// into the result's report.
void readContacts(Platform* platform, const QString& path, const Sink& sink, ImportResult& result) {
  const ImportInputFacts facts = scanImportInput(path);
  ImportTextReader lines(path, facts.encoding);
  if (facts.vCard) readVCardContacts(platform, lines, facts.lines, sink, result);
  else readCsvContacts(platform, lines, facts.lines, sink, result);
  for (int line : lines.longLines()) result.report.notImported.push_back({line, "longer than 64 KB, not read"});
  std::stable_sort(result.report.notImported.begin(), result.report.notImported.end(),
                   [](const ImportReport::Skipped& a, const ImportReport::Skipped& b) { return a.line < b.line; });
}

// A name or value from the input as the report shows it: a control character in it can
// neither drive the terminal the report is printed on nor break the report's lines.
QString escaped(const QString& s) { return text::escapedControls(s); }

// The report's own words in the user's language; what it quotes from the file stays as read.
QString reportText(const char* english) { return QCoreApplication::translate("Messages", english); }

void appendList(QString& text, const QString& title, int total, const QStringList& entries, int shown) {
  if (total == 0) return;
  text += "\n\n" + title;
  for (qsizetype i = 0; i < entries.size() && (shown < 0 || i < shown); ++i) text += "\n  " + entries[i];
  if (shown >= 0 && total > shown) text += "\n  " + reportText(QT_TRANSLATE_NOOP("Messages", "... and %1 more")).arg(total - shown);
}

}  // namespace

void checkReadable(const QString& path) { scanImportInput(path); }

ImportResult importContacts(ContactSession& session, Platform& platform, const QString& path) {
  session.contacts();  // no contact file open fails before the file is read
  ImportResult result;
  RecordWriter writer(session, result.report);
  const bool bdayOn = session.bdayOnEnabled(), bdayOff = session.bdayOffEnabled();
  try {
    // One change, whatever its size: a failure or a crash leaves the file as it was. A
    // cancelled import keeps what it wrote.
    ContactFile::AppendsAsOne whole(session.contacts());
    readContacts(&platform, path, [&](int line, const ContactFields& f, const importing::FitNotes& notes, std::optional<bool>) {
      writer.write(line, f, notes);
    }, result);
    writer.flush();
    whole.keep();
  } catch (...) {
    // The windows heard of batches that are gone again: they redraw from the file as it is.
    if (writer.written() > 0) session.adopt(nullptr, session.path(), session.title(), bdayOn, bdayOff);
    throw;
  }
  result.imported = writer.written();
  return result;
}

std::vector<ContactRecord> contactsOfFile(const QString& path) {
  std::vector<ContactRecord> records;
  ImportResult r;
  readContacts(nullptr, path, [&](int, const ContactFields& f, const importing::FitNotes&, std::optional<bool>) {
    bool blank = false;
    ContactRecord record = recordOf(f, false, &blank);
    if (!blank) records.push_back(std::move(record));
  }, r);
  if (r.outcome == ImportResult::Outcome::NoLayout || r.outcome == ImportResult::Outcome::NotCompatible)
    throw ContactFileRefused{Err::InvalidFileFormat, "No contacts",
                             QFileInfo(path).fileName() + ": the header line names no column to read contacts from."};
  return records;
}

ImportResult importedRecords(const QString& path, const std::function<void(const ContactRecord&)>& store) {
  ImportResult result;
  readContacts(nullptr, path, [&](int line, const ContactFields& f, const importing::FitNotes& notes, std::optional<bool> reminder) {
    bool blank = false;
    const ContactRecord record = recordOf(f, reminder.value_or(true), &blank);
    if (blank) {
      result.report.notImported.push_back({line, "no value in it"});
      return;
    }
    noteFitting(result.report, line, notes);
    store(record);
    ++result.imported;
  }, result);
  return result;
}

QString importReportText(const ImportResult& result, int shown) {
  const ImportReport& r = result.report;
  QString text;
  QStringList entries;
  for (const auto& d : r.duplicatesNamed)
    entries << reportText(QT_TRANSLATE_NOOP("Messages", "line %1: %2, like %3")).arg(d.line).arg(escaped(d.contact), escaped(d.onFile));
  appendList(text, reportText(QT_TRANSLATE_NOOP("Messages", "Lines skipped as duplicates: %1")).arg(r.duplicates), r.duplicates, entries, shown);
  entries.clear();
  for (const auto& s : r.notImported) entries << reportText(QT_TRANSLATE_NOOP("Messages", "line %1: %2")).arg(s.line).arg(escaped(s.reason));
  appendList(text, reportText(QT_TRANSLATE_NOOP("Messages", "Lines not imported: %1")).arg(r.notImported.size()), int(r.notImported.size()), entries,
             shown);
  entries.clear();
  for (const auto& c : r.shortened) entries << reportText(QT_TRANSLATE_NOOP("Messages", "line %1: %2 \"%3\" stored as \"%4\"")).arg(c.line).arg(c.field, escaped(c.before), escaped(c.after));
  appendList(text, reportText(QT_TRANSLATE_NOOP("Messages", "Values shortened to fit: %1")).arg(r.shortened.size()), int(r.shortened.size()), entries, shown);
  entries.clear();
  for (const auto& c : r.movedToNotes)
    entries << reportText(QT_TRANSLATE_NOOP("Messages", "line %1: %2 \"%3\"")).arg(c.line).arg(c.field, escaped(c.before)) +
                   (c.after.isEmpty() ? QString() : reportText(QT_TRANSLATE_NOOP("Messages", " as \"%1\"")).arg(escaped(c.after)));
  appendList(text, reportText(QT_TRANSLATE_NOOP("Messages", "Values moved to Notes: %1")).arg(r.movedToNotes.size()), int(r.movedToNotes.size()),
             entries, shown);
  entries.clear();
  for (const auto& c : r.leftOut) entries << reportText(QT_TRANSLATE_NOOP("Messages", "line %1: %2 \"%3\"")).arg(c.line).arg(c.field, escaped(c.before));
  appendList(text, reportText(QT_TRANSLATE_NOOP("Messages", "Values left out, no room for them: %1")).arg(r.leftOut.size()), int(r.leftOut.size()),
             entries, shown);
  entries.clear();
  for (int line : r.strayQuoteLines) entries << reportText(QT_TRANSLATE_NOOP("Messages", "line %1")).arg(line);
  appendList(text, reportText(QT_TRANSLATE_NOOP("Messages", "Lines with a quote never closed, read as written: %1")).arg(r.strayQuoteLines.size()),
             int(r.strayQuoteLines.size()), entries, shown);
  return text.mid(2);
}

QString completionText(const ImportResult& result, int perSection) {
  QString text = result.outcome == ImportResult::Outcome::Cancelled
                     ? reportText(QT_TRANSLATE_NOOP("Messages", "Import cancelled.  %1 contacts were imported before it stopped.")).arg(result.imported)
                     : reportText(QT_TRANSLATE_NOOP("Messages", "D O N E !  %1 contacts successfully imported.")).arg(result.imported);
  if (!result.columnsUsed.isEmpty())
    text += "\n\n" + reportText(QT_TRANSLATE_NOOP("Messages", "Columns used: %1.")).arg(escaped(result.columnsUsed.join(", ")));
  if (const QString report = importReportText(result, perSection); !report.isEmpty()) text += "\n\n" + report;
  return text;
}
