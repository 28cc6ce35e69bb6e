// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ContactImport.h"

#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "core/AppError.h"
#include "core/Platform.h"
#include "core/Text.h"
#include "exchange/DuplicateIndex.h"
#include "exchange/ImportCleaning.h"
#include "exchange/LayoutImport.h"
#include "exchange/TextDecoding.h"
#include "exchange/VCardReader.h"

#include "core/FileNames.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kLongestLine = 64 * 1024;  // no contact's line comes near it
// Far beyond any address book; a larger input is refused rather than read until memory ends.
constexpr qint64 kMostInputBytes = qint64(2) << 30;
constexpr qint64 kMostInputLines = 10'000'000;

[[noreturn]] void refuseAsTooLarge(const QString& path, const QString& what) {
  throw ContactFileRefused{Err::Overflow, "Input too large",
                           QFileInfo(path).fileName() + ": " + what + "; split it into smaller files."};
}

// Lines as the CSV reader counts them: a line ends at CR LF, LF or a lone CR.
qint64 lineCount(const QByteArray& bytes) {
  return bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n") + (bytes.endsWith('\n') || bytes.endsWith('\r') ? 0 : 1);
}

struct ImportText {
  QByteArray bytes;
  int longLinesSkipped = 0;
};

// The input's bytes, lines longer than kLongestLine left out. Only a regular file is read:
// a device or a pipe may never end (/dev/zero), and one huge line would take the memory.
ImportText readBounded(const QString& path) {
  const int fd = ::open(nativeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) throw AppError{Err::FileNotFound};
    if (errno == EACCES || errno == EPERM) throw AppError{Err::PermissionDenied};
    throw AppError{Err::PathFileAccess};
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) throw AppError{Err::PathFileAccess};
  if (!S_ISREG(info.st_mode))
    throw AppError{Err::PathFileAccess, "Path/File access error: " + path + " is a device, pipe or socket, not a file"};
  const auto tooLarge = [&] { refuseAsTooLarge(path, "it is larger than 2 GiB (2,147,483,648 bytes), the most read"); };
  if (info.st_size > kMostInputBytes) tooLarge();
  ImportText out;
  QByteArray chunk(kLongestLine, Qt::Uninitialized);
  qsizetype lineStart = 0;
  bool skipping = false;
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), size_t(chunk.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw AppError{Err::DeviceIO};
    if (got == 0) break;
    if (out.bytes.size() + got > kMostInputBytes) tooLarge();  // it grew while read
    for (qsizetype at = 0; at < got;) {
      const char* end = static_cast<const char*>(std::memchr(chunk.constData() + at, '\n', size_t(got - at)));
      const qsizetype stop = end ? end - chunk.constData() + 1 : got;
      if (!skipping) out.bytes.append(chunk.constData() + at, stop - at);
      if (end) {
        skipping = false;
        lineStart = out.bytes.size();
      } else if (!skipping && out.bytes.size() - lineStart > kLongestLine) {
        out.bytes.truncate(lineStart);
        skipping = true;
        ++out.longLinesSkipped;
      }
      at = stop;
    }
  }
  if (lineCount(out.bytes) > kMostInputLines)
    refuseAsTooLarge(path, "it holds more than 10,000,000 lines, the most read");
  return out;
}

using Sink = std::function<void(int line, const ContactFields&, const importing::FitNotes&)>;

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
    if (blank) return;
    if (const int match = onFile_.matchOf(record)) {
      if (report_.duplicates++ < ImportReport::kDuplicatesNamed)
        report_.duplicatesNamed.push_back(
            {line, nameOf(record.fields()),
             nameOf(session_.contacts().read(match).fields()) + " (record " + QString::number(match) + ")"});
      return;
    }
    for (const auto& m : notes.moved) report_.movedToNotes.push_back({line, m.what, m.value, {}});
    for (const auto& c : notes.shortened) report_.shortened.push_back({line, fieldName(c.field), c.before, c.after});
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

// Runs one step per line with the progress shown (when there is a platform to show it); false
// when the user cancelled.
bool eachWithProgress(Platform* platform, int total, const std::function<void(int)>& step) {
  if (!platform) {
    for (int i = 0; i < total; ++i) step(i);
    return true;
  }
  const auto progress = platform->progress("Importing contacts", total);
  for (int i = 0; i < total; ++i) {
    // A dialog redraw per line would cost more than the line itself.
    if ((i % 25 == 0) && !progress->step(i)) return false;
    step(i);
  }
  return progress->step(total);
}

ImportResult readCsvContacts(Platform* platform, const QString& text, const Sink& sink) {
  const CsvDialect dialect = csvDialectOf(text);
  CsvLines lines;
  const std::vector<CsvRow> rows = readCsv(QStringView(text).mid(dialect.headerStart), dialect.separator, &lines);
  if (rows.empty()) throw AppError{Err::InputPastEnd};
  const importing::ReadingPlan plan = importing::recognise(rows[0]);
  ImportResult result;
  if (plan.kind == importing::Recognition::NoLayout) result.outcome = ImportResult::Outcome::NoLayout;
  if (plan.kind == importing::Recognition::NotCompatible) result.outcome = ImportResult::Outcome::NotCompatible;
  if (result.outcome != ImportResult::Outcome::Imported) return result;
  result.format = plan.layout ? QString("layout %1").arg(plan.layout->number) : QString("columns by name");
  result.columnsUsed = plan.columnsUsed;
  for (int line : lines.strayQuoteLines) result.report.strayQuoteLines.push_back(line + dialect.linesSkipped);
  const bool finished = eachWithProgress(platform, int(rows.size()) - 1, [&](int i) {
    importing::FitNotes notes;
    if (const auto fields = importing::readLine(plan, rows[i + 1], &notes))
      sink(lines.rowLines[i + 1] + dialect.linesSkipped, *fields, notes);
  });
  result.outcome = finished ? ImportResult::Outcome::Imported : ImportResult::Outcome::Cancelled;
  return result;
}

ImportResult readVCardContacts(Platform* platform, const QString& text, const Sink& sink) {
  const std::vector<vcard::Card> cards = vcard::readCards(text);
  ImportResult result;
  result.format = "vCard";
  const bool finished = eachWithProgress(platform, int(cards.size()), [&](int i) {
    ContactFields f;
    for (int field = 0; field < kContactFieldCount; ++field)
      f[field] = importing::importedText(cards[i].fields[field]);
    importing::clean(f, importing::kByNameCleaning, 0);
    importing::FitNotes notes;
    importing::fitToRecord(f, &notes);
    sink(cards[i].line, f, notes);
    for (const QString& p : cards[i].properties)
      if (!result.columnsUsed.contains(p)) result.columnsUsed << p;
  });
  result.outcome = finished ? ImportResult::Outcome::Imported : ImportResult::Outcome::Cancelled;
  return result;
}

ImportResult readContacts(Platform* platform, const QString& path, const Sink& sink) {
  ImportText input = readBounded(path);
  if (input.bytes.isEmpty()) throw AppError{Err::InputPastEnd};
  const QString text = decodeImportText(input.bytes).text;
  input.bytes = QByteArray();  // the decoded text is all that is needed from here
  ImportResult result =
      vcard::looksLikeVCard(text) ? readVCardContacts(platform, text, sink) : readCsvContacts(platform, text, sink);
  result.longLinesSkipped = input.longLinesSkipped;
  return result;
}

// A name or value from the input as the report shows it: a control character in it can
// neither drive the terminal the report is printed on nor break the report's lines.
QString escaped(const QString& s) { return text::escapedControls(s); }

void appendList(QString& text, const QString& title, int total, const QStringList& entries, int shown) {
  if (total == 0) return;
  text += "\n\n" + title;
  for (qsizetype i = 0; i < entries.size() && (shown < 0 || i < shown); ++i) text += "\n  " + entries[i];
  if (shown >= 0 && total > shown) text += "\n  ... and " + QString::number(total - shown) + " more";
}

}  // namespace

void checkReadable(const QString& path) { readBounded(path); }

ImportResult importContacts(ContactSession& session, Platform& platform, const QString& path) {
  session.contacts();  // no contact file open fails before the file is read
  ImportReport report;
  RecordWriter writer(session, report);
  const bool bdayOn = session.bdayOnEnabled(), bdayOff = session.bdayOffEnabled();
  ImportResult result;
  try {
    // One change, whatever its size: a failure or a crash leaves the file as it was. A
    // cancelled import keeps what it wrote.
    ContactFile::AppendsAsOne whole(session.contacts());
    result = readContacts(&platform, path, [&](int line, const ContactFields& f, const importing::FitNotes& notes) {
      writer.write(line, f, notes);
    });
    writer.flush();
    whole.keep();
  } catch (...) {
    // The windows heard of batches that are gone again: they redraw from the file as it is.
    if (writer.written() > 0) session.adopt(nullptr, session.path(), session.title(), bdayOn, bdayOff);
    throw;
  }
  result.imported = writer.written();
  report.strayQuoteLines = std::move(result.report.strayQuoteLines);
  result.report = std::move(report);
  return result;
}

std::vector<ContactRecord> contactsOfFile(const QString& path) {
  std::vector<ContactRecord> records;
  const ImportResult r = readContacts(nullptr, path, [&](int, const ContactFields& f, const importing::FitNotes&) {
    bool blank = false;
    ContactRecord record = recordOf(f, false, &blank);
    if (!blank) records.push_back(std::move(record));
  });
  if (r.outcome == ImportResult::Outcome::NoLayout || r.outcome == ImportResult::Outcome::NotCompatible)
    throw ContactFileRefused{Err::InvalidFileFormat, "No contacts",
                             QFileInfo(path).fileName() + ": the header line names no column to read contacts from."};
  return records;
}

QString importReportText(const ImportResult& result, int shown) {
  const ImportReport& r = result.report;
  QString text;
  QStringList entries;
  for (const auto& d : r.duplicatesNamed)
    entries << QString("line %1: %2, like %3").arg(d.line).arg(escaped(d.contact), escaped(d.onFile));
  appendList(text, QString("Lines skipped as duplicates: %1").arg(r.duplicates), r.duplicates, entries,
             std::min(shown < 0 ? ImportReport::kDuplicatesNamed : shown, ImportReport::kDuplicatesNamed));
  entries.clear();
  for (const auto& c : r.shortened) entries << QString("line %1: %2 \"%3\" stored as \"%4\"").arg(c.line).arg(c.field, escaped(c.before), escaped(c.after));
  appendList(text, QString("Values shortened to fit: %1").arg(r.shortened.size()), int(r.shortened.size()), entries, shown);
  entries.clear();
  for (const auto& c : r.movedToNotes) entries << QString("line %1: %2 \"%3\"").arg(c.line).arg(c.field, escaped(c.before));
  appendList(text, QString("Values moved to Notes: %1").arg(r.movedToNotes.size()), int(r.movedToNotes.size()),
             entries, shown);
  entries.clear();
  for (int line : r.strayQuoteLines) entries << QString("line %1").arg(line);
  appendList(text, QString("Lines with a quote never closed, read as written: %1").arg(r.strayQuoteLines.size()),
             int(r.strayQuoteLines.size()), entries, shown);
  return text.mid(2);
}

QString completionText(const ImportResult& result, int perSection) {
  QString text = result.outcome == ImportResult::Outcome::Cancelled
                     ? "Import cancelled.  " + QString::number(result.imported) + " contacts were imported before it stopped."
                     : "D O N E !  " + QString::number(result.imported) + " contacts successfully imported.";
  if (!result.columnsUsed.isEmpty()) text += "\n\nColumns used: " + escaped(result.columnsUsed.join(", ")) + ".";
  if (result.longLinesSkipped > 0)
    text += QString("\n\n%1 lines longer than 64 KB were skipped.").arg(result.longLinesSkipped);
  if (const QString report = importReportText(result, perSection); !report.isEmpty()) text += "\n\n" + report;
  return text;
}
