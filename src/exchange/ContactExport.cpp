// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ContactExport.h"

#include "contacts/ContactFile.h"
#include "contacts/CodePage.h"
#include "core/AppError.h"
#include "core/OutputFile.h"
#include "exchange/VCardWriter.h"

#include <memory>

namespace {

QByteArray trimmed(QByteArray v) {
  qsizetype b = 0, e = v.size();
  while (b < e && v[b] == ' ') ++b;
  while (e > b && v[e - 1] == ' ') --e;
  return v.mid(b, e - b);
}

QByteArray quotedIfNeeded(const QByteArray& value, char separator) {
  if (!value.contains(separator) && !value.contains('"') && !value.contains('\r') && !value.contains('\n'))
    return value;
  QByteArray out = value;
  out.replace("\"", "\"\"");
  return '"' + out + '"';
}

// The stored YYYYMMDD as MM-DD-YYYY; year 0000 (no year known) as --MMDD, the form of ISO
// dates and vCards; a blank birthdate stays empty.
QByteArray exportedBirthdate(const QByteArray& stored) {
  if (trimmed(stored).isEmpty()) return {};
  if (stored.startsWith("0000") && trimmed(stored).size() == 8) return "--" + stored.mid(4, 4);
  return trimmed(stored.mid(4, 2) + "-" + stored.right(2) + "-" + stored.left(4));
}

}  // namespace

QString exportBaseName(const QString& dataFilePath) {
  // By hand, not through QFileInfo: a name's bytes that are not UTF-8 stay as they are.
  return dataFilePath.mid(dataFilePath.lastIndexOf('/') + 1).remove(".DAT").remove(".dat");
}

QString exportFileName(ExportFormat format, const QString& baseName) {
  const ExportFormatInfo& info = formatInfo(format);
  return info.prefix + baseName + info.extension;
}

QByteArray exportHeaderLine(char separator) {
  QByteArray line;
  for (const ContactFieldInfo& info : kContactFieldTable) {
    if (!line.isEmpty()) line += separator;
    line += info.exported;
  }
  return line;
}

QByteArray exportLine(const ContactRecord& record, char separator) {
  QByteArray line;
  for (int f = 0; f < kContactFieldCount; ++f) {
    const MemberLayout& l = layoutOf(memberOf(ContactField(f)));
    const QByteArray stored = record.bytes().mid(l.offset, l.width);
    if (f) line += separator;
    line += quotedIfNeeded(f == Birthdate ? exportedBirthdate(stored) : trimmed(stored), separator);
  }
  return line;
}

namespace {

// What a format writes for the file and for each contact.
struct ExportWriter {
  virtual ~ExportWriter() = default;
  virtual QByteArray header() const { return {}; }
  virtual QByteArray contact(const ContactRecord& record) const = 0;
};

class SeparatedValuesWriter : public ExportWriter {
 public:
  SeparatedValuesWriter(char separator, bool utf8) : separator_(separator), utf8_(utf8) {}
  QByteArray header() const override {
    return (utf8_ ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + exportHeaderLine(separator_) + "\r\n";
  }
  QByteArray contact(const ContactRecord& record) const override {
    const QByteArray line = exportLine(record, separator_);
    return (utf8_ ? codepage::fromCp1252(line).toUtf8() : line) + "\r\n";
  }

 private:
  char separator_;
  bool utf8_;
};

class VCardsWriter : public ExportWriter {
 public:
  QByteArray contact(const ContactRecord& record) const override { return vcard::cardOf(record.fields()); }
};

std::unique_ptr<ExportWriter> writerFor(const ExportFormatInfo& info, ExportEncoding encoding) {
  switch (info.kind) {
    case ExportKind::SeparatedValues:
      // Only the .csv file is written in UTF-8; the .txt file keeps the code page.
      return std::make_unique<SeparatedValuesWriter>(
          info.separator, info.format == ExportFormat::Csv && encoding == ExportEncoding::Utf8);
    case ExportKind::VCards:
      return std::make_unique<VCardsWriter>();
  }
  throw AppError{Err::InvalidCall};
}

}  // namespace

ExportResult exportContacts(const ContactFile& file, ExportFormat format, const QString& folder,
                            const QString& baseName, ExportEncoding encoding) {
  ExportResult result;
  const int count = file.recordCount();
  if (count == 0) return result;
  result.path = (folder.endsWith('/') ? folder : folder + "/") + exportFileName(format, baseName);
  OutputFile out("The export file", result.path);
  const std::unique_ptr<ExportWriter> writer = writerFor(formatInfo(format), encoding);
  out.write(writer->header());
  QByteArray batch;
  for (int n = 1; n <= count; ++n) {
    batch += writer->contact(file.read(n));
    if (batch.size() > (1 << 16)) {
      out.write(batch);
      batch.clear();
    }
  }
  out.write(batch);
  out.commit();
  result.written = true;
  result.contacts = count;
  return result;
}

QString exportCompletionText(ExportFormat format, const QString& baseName) {
  const ExportFormatInfo& info = formatInfo(format);
  return QString("D O N E !  A ") + info.described +
         " of contacts has been created and stored in your Zentrova folder.  This file is named " +
         exportFileName(format, baseName);
}
