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

#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

QByteArray readWhole(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) throw AppError{Err::FileNotFound};
  QFile file(path);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
    if (file.error() == QFileDevice::PermissionsError) throw AppError{Err::PermissionDenied};
    throw AppError{Err::PathFileAccess};
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw AppError{Err::DeviceIO};
  return bytes;
}

// Writes each contact that is neither empty nor on file already, counting them. Each change
// of the file rewrites it whole, so records go in batches.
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

void checkReadable(const QString& path) { readWhole(path); }

ImportResult importContacts(ContactSession& session, Platform& platform, const QString& path) {
  session.contacts();  // no contact file open fails before the file is read
  const QByteArray bytes = readWhole(path);
  if (bytes.isEmpty()) throw AppError{Err::InputPastEnd};
  const QString text = decodeImportText(bytes).text;
  return vcard::looksLikeVCard(text) ? importVCards(session, platform, text) : importCsv(session, platform, text);
}

QString completionText(const ImportResult& result) {
  QString text = result.outcome == ImportResult::Outcome::Cancelled
                     ? "Import cancelled.  " + QString::number(result.imported) + " contacts were imported before it stopped."
                     : "D O N E !  " + QString::number(result.imported) + " contacts successfully imported.";
  if (!result.columnsUsed.isEmpty()) text += "\n\nColumns used: " + result.columnsUsed.join(", ") + ".";
  return text;
}
