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

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kLongestLine = 64 * 1024;  // no contact's line comes near it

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
  ImportText out;
  QByteArray chunk(kLongestLine, Qt::Uninitialized);
  qsizetype lineStart = 0;
  bool skipping = false;
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), size_t(chunk.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw AppError{Err::DeviceIO};
    if (got == 0) break;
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
  return out;
}

// Writes each contact that is neither empty nor on file already, counting them. Records go
// in batches: one change (and one journal) per batch, not per record.
class RecordWriter {
 public:
  explicit RecordWriter(ContactSession& session) : session_(session), onFile_(session.contacts()) {}

  void write(const ContactFields& fields) {
    ContactRecord record;
    bool blank = true;
    for (int f = 0; f < kContactFieldCount; ++f) {
      const QString value = text::ltrim(fields[f]);
      blank = blank && value.trimmed().isEmpty();
      record.setMember(memberOf(ContactField(f)), value);
    }
    record.setReminderFlag(session_.reminderOn());
    if (blank || onFile_.matches(record)) return;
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
  std::vector<ContactRecord> waiting_;
  int written_ = 0;
};

// Runs one step per line with the progress shown; false when the user cancelled.
bool eachWithProgress(Platform& platform, int total, const std::function<void(int)>& step) {
  const auto progress = platform.progress("Importing contacts", total);
  for (int i = 0; i < total; ++i) {
    // A dialog redraw per line would cost more than the line itself.
    if ((i % 25 == 0) && !progress->step(i)) return false;
    step(i);
  }
  return progress->step(total);
}

ImportResult importCsv(ContactSession& session, Platform& platform, const QString& text) {
  const std::vector<CsvRow> rows = readCsv(text);
  if (rows.empty()) throw AppError{Err::InputPastEnd};
  const importing::ReadingPlan plan = importing::recognise(rows[0]);
  ImportResult result;
  if (plan.kind == importing::Recognition::NoLayout) result.outcome = ImportResult::Outcome::NoLayout;
  if (plan.kind == importing::Recognition::NotCompatible) result.outcome = ImportResult::Outcome::NotCompatible;
  if (result.outcome != ImportResult::Outcome::Imported) return result;
  result.format = plan.layout ? QString("layout %1").arg(plan.layout->number) : QString("columns by name");
  result.columnsUsed = plan.columnsUsed;
  RecordWriter writer(session);
  const bool finished = eachWithProgress(platform, int(rows.size()) - 1, [&](int i) {
    if (const auto fields = importing::readLine(plan, rows[i + 1])) writer.write(*fields);
  });
  writer.flush();
  result.outcome = finished ? ImportResult::Outcome::Imported : ImportResult::Outcome::Cancelled;
  result.imported = writer.written();
  return result;
}

ImportResult importVCards(ContactSession& session, Platform& platform, const QString& text) {
  const std::vector<vcard::Card> cards = vcard::readCards(text);
  ImportResult result;
  result.format = "vCard";
  RecordWriter writer(session);
  const bool finished = eachWithProgress(platform, int(cards.size()), [&](int i) {
    ContactFields f;
    for (int field = 0; field < kContactFieldCount; ++field)
      f[field] = importing::importedText(cards[i].fields[field]);
    importing::clean(f, importing::kByNameCleaning, importing::kByNamePhonesTested);
    importing::cutToRecordWidths(f);
    writer.write(f);
    for (const QString& p : cards[i].properties)
      if (!result.columnsUsed.contains(p)) result.columnsUsed << p;
  });
  writer.flush();
  result.outcome = finished ? ImportResult::Outcome::Imported : ImportResult::Outcome::Cancelled;
  result.imported = writer.written();
  return result;
}

}  // namespace

void checkReadable(const QString& path) { readBounded(path); }

ImportResult importContacts(ContactSession& session, Platform& platform, const QString& path) {
  session.contacts();  // no contact file open fails before the file is read
  ImportText input = readBounded(path);
  if (input.bytes.isEmpty()) throw AppError{Err::InputPastEnd};
  const QString text = decodeImportText(input.bytes).text;
  input.bytes = QByteArray();  // the decoded text is all that is needed from here
  ImportResult result =
      vcard::looksLikeVCard(text) ? importVCards(session, platform, text) : importCsv(session, platform, text);
  result.longLinesSkipped = input.longLinesSkipped;
  return result;
}

QString completionText(const ImportResult& result) {
  QString text = result.outcome == ImportResult::Outcome::Cancelled
                     ? "Import cancelled.  " + QString::number(result.imported) + " contacts were imported before it stopped."
                     : "D O N E !  " + QString::number(result.imported) + " contacts successfully imported.";
  if (!result.columnsUsed.isEmpty()) text += "\n\nColumns used: " + result.columnsUsed.join(", ") + ".";
  if (result.longLinesSkipped > 0)
    text += QString("\n\n%1 lines longer than 64 KB were skipped.").arg(result.longLinesSkipped);
  return text;
}
