// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ContactConversion.h"

#include "contacts/ContactFile.h"
#include "core/OutputFile.h"
#include "exchange/VCardWriter.h"

#include <QFileInfo>

namespace {

// Written a batch at a time: one write per contact would cost more than the contact.
class Batches {
 public:
  explicit Batches(OutputFile& out) : out_(out) {}
  void add(const QByteArray& bytes) {
    batch_ += bytes;
    // Flushed once the batch passes 64 KiB (65536 bytes), so a batch written can run past that by
    // at most one contact's bytes.
    if (batch_.size() > (1 << 16)) flush();
  }
  void flush() {
    out_.write(batch_);
    batch_.clear();
  }

 private:
  OutputFile& out_;
  QByteArray batch_;
};

}  // namespace

std::optional<ConvertTarget> convertTargetOf(const QString& path) {
  // The suffix is what follows the last dot, lowered: "Old.Phone.VCF" gives "vcf"; a name without
  // a dot gives an empty suffix and so no target.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "dat") return ConvertTarget::ContactFile;
  if (suffix == "vcf") return ConvertTarget::VCard;
  return std::nullopt;
}

int writeVCards(const ContactSource& source, OutputFile& out) {
  Batches batches(out);
  int written = 0;
  for (int n = 1; n <= source.count(); ++n) {
    const Contact c = source.contact(n);
    // A contact marked deleted is neither written nor counted, so the returned number can be below
    // source.count().
    if (c.markedDeleted) continue;
    batches.add(vcard::recordCardOf(c));
    ++written;
  }
  // Without this last flush, whatever sat below the 64 KiB mark would never reach the file.
  batches.flush();
  return written;
}

int writeRecords(const ContactFile& file, OutputFile& out) {
  Batches batches(out);
  for (int n = 1; n <= file.recordCount(); ++n) batches.add(file.read(n).bytes());
  batches.flush();
  // Every record is copied, so the count returned is the file's record count itself.
  return file.recordCount();
}

ImportResult writeImportedRecords(const QString& path, OutputFile& out) {
  Batches batches(out);
  ImportResult result = importedRecords(path, [&](const ContactRecord& r) { batches.add(r.bytes()); });
  batches.flush();
  return result;
}
