// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ContactExport.h"

#include "contacts/CodePage.h"
#include "contacts/ContactSource.h"
#include "core/AppError.h"
#include "core/OutputFile.h"
#include "core/Text.h"
#include "exchange/VCardWriter.h"

#include <memory>

namespace {

QString quotedIfNeeded(const QString& value, char separator) {
  // A value holding none of the separator, a double quote, a CR or an LF goes out as it is; with
  // ',' the value Smith, Jr. becomes "Smith, Jr.", and a"b becomes "a""b".
  if (!value.contains(QChar::fromLatin1(separator)) && !value.contains(u'"') && !value.contains(u'\r') &&
      !value.contains(u'\n'))
    return value;
  QString out = value;
  out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + out + u'"';
}

// A contact's MM/DD/YYYY as MM-DD-YYYY; MM/DD (no year known) as --MMDD, the form of ISO
// dates and vCards; a blank birthdate stays empty.
QString exportedBirthdate(const QString& shown) {
  // Five characters is the MM/DD form: "03/14" gives "--0314"; "03/14/1990" falls through and
  // gives "03-14-1990"; an empty value stays empty.
  if (shown.size() == 5) return "--" + shown.left(2) + shown.mid(3, 2);
  return QString(shown).replace(u'/', u'-');
}

}  // namespace

QString exportBaseName(const QString& dataFilePath) {
  // By hand, not through QFileInfo: a name's bytes that are not UTF-8 stay as they are.
  QString name = dataFilePath.mid(dataFilePath.lastIndexOf('/') + 1).remove(".DAT").remove(".dat");
  // Phone.vcf exports as ZTVC_Phone.csv, not ZTVC_Phone.vcf.csv.
  if (name.endsWith(".vcf", Qt::CaseInsensitive) || name.endsWith(".csv", Qt::CaseInsensitive)) name.chop(4);
  return name;
}

QString exportFileName(ExportFormat format, const QString& baseName) {
  const ExportFormatInfo& info = formatInfo(format);
  return info.prefix + baseName + info.extension;
}

QByteArray exportHeaderLine(char separator) {
  QByteArray line;
  for (const ContactFieldInfo& info : kContactFieldTable) {
    // The separator goes between names only, so the line has no leading or trailing separator.
    if (!line.isEmpty()) line += separator;
    line += info.exported;
  }
  return line;
}

QString exportLine(const ContactFields& fields, char separator) {
  QString line;
  for (int f = 0; f < kContactFieldCount; ++f) {
    if (f) line += QChar::fromLatin1(separator);
    // The value is trimmed before the quoting check, so blanks at its ends never cause quotes.
    const QString value = text::trim(fields[size_t(f)]);
    line += quotedIfNeeded(f == Birthdate ? exportedBirthdate(value) : value, separator);
  }
  return line;
}

namespace {

// What a format writes for the file and for each contact.
struct ExportWriter {
  virtual ~ExportWriter() = default;
  virtual QByteArray header() const { return {}; }
  virtual QByteArray contact(const ContactFields& fields) const = 0;
};

class SeparatedValuesWriter : public ExportWriter {
 public:
  SeparatedValuesWriter(char separator, bool utf8) : separator_(separator), utf8_(utf8) {}
  QByteArray header() const override {
    // The byte-order mark is written once, before the header, and only for UTF-8; every line ends
    // in CRLF.
    return (utf8_ ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + exportHeaderLine(separator_) + "\r\n";
  }
  QByteArray contact(const ContactFields& fields) const override {
    const QString line = exportLine(fields, separator_);
    // Without UTF-8, the line is converted with codepage::toCp1252.
    return (utf8_ ? line.toUtf8() : codepage::toCp1252(line)) + "\r\n";
  }

 private:
  char separator_;
  bool utf8_;
};

class VCardsWriter : public ExportWriter {
 public:
  QByteArray contact(const ContactFields& fields) const override { return vcard::cardOf(fields); }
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
  // Reached only when info.kind holds a value that neither case names.
  throw AppError{Err::InvalidCall};
}

}  // namespace

ExportResult exportContacts(const ContactSource& source, ExportFormat format, const QString& folder,
                            const QString& baseName, ExportEncoding encoding) {
  ExportResult result;
  const int count = source.count();
  // With no contacts, the result keeps written false and an empty path, and no file is opened.
  if (count == 0) return result;
  // A folder given without a trailing '/' gets one, so "/home/u/Zentrova" and "/home/u/Zentrova/"
  // give the same path.
  result.path = (folder.endsWith('/') ? folder : folder + "/") + exportFileName(format, baseName);
  OutputFile out("The export file", result.path);
  const std::unique_ptr<ExportWriter> writer = writerFor(formatInfo(format), encoding);
  out.write(writer->header());
  QByteArray batch;
  for (int n = 1; n <= count; ++n) {
    batch += writer->contact(source.contact(n).fields);
    // Writes go out in batches of a little over 64 KiB rather than one per contact.
    if (batch.size() > (1 << 16)) {
      out.write(batch);
      batch.clear();
    }
  }
  // The last, partly filled batch; it can be empty when the count ended just after a flush.
  out.write(batch);
  // Commit comes only after every byte is written, so an exception thrown earlier returns before
  // it.
  out.commit();
  result.written = true;
  // Every contact of the source is counted; unlike writeVCards, this loop does not test
  // markedDeleted.
  result.contacts = count;
  return result;
}

QString exportCompletionText(ExportFormat format, const QString& baseName) {
  const ExportFormatInfo& info = formatInfo(format);
  // For Csv with base name "Family", the text ends "This file is named ZTVC_Family.csv".
  return QString("D O N E !  A ") + info.described +
         " of contacts has been created and stored in your Zentrova folder.  This file is named " +
         exportFileName(format, baseName);
}
