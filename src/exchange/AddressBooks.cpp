// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/AddressBooks.h"

#include "contacts/ContactFile.h"
#include "core/AppError.h"
#include "core/FileNames.h"
#include "core/Text.h"
#include "exchange/CsvAddressBook.h"
#include "exchange/ImportCleaning.h"
#include "exchange/LayoutImport.h"
#include "exchange/SourceContacts.h"
#include "exchange/TextDecoding.h"
#include "exchange/VCardFile.h"
#include "exchange/VCardReader.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 2 << 30 is 2,147,483,648 bytes, the figure the refusal message names.
constexpr qint64 kMostBytes = qint64(2) << 30;  // as the import: far beyond any address book
constexpr qint64 kHeadBytes = 64 * 1024;       // enough to see what a file is

// Closes the descriptor on every way out of readFile, throws included.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Up to `most` bytes of a regular file (a device or a pipe may never end).
QByteArray readFile(const QString& path, qint64 most) {
  // O_NONBLOCK keeps the open from waiting on a FIFO with no writer, O_NOCTTY keeps a terminal
  // from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of child processes.
  const Fd f{::open(nativeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (f.fd < 0) {
    if (errno == ENOENT) throw AppError{Err::FileNotFound};
    if (errno == EACCES || errno == EPERM) throw AppError{Err::PermissionDenied};
    throw AppError{Err::PathFileAccess};
  }
  struct stat info {};
  // Only regular files are read; a device or pipe has no size to trust.
  if (::fstat(f.fd, &info) != 0 || !S_ISREG(info.st_mode)) throw AppError{Err::PathFileAccess};
  // The size limit applies whatever `most` is, so even the 64 KiB head read refuses a file over
  // it.
  if (info.st_size > kMostBytes)
    throw ContactFileRefused{Err::Overflow, "Input too large",
                             QFileInfo(path).fileName() + ": it is larger than 2 GiB (2,147,483,648 bytes), the most read; "
                                                           "split it into smaller files."};
  // Sized to the smaller of file and limit: a 1 MB file read for its head allocates 65,536 bytes.
  QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, most)), Qt::Uninitialized);
  qsizetype got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(f.fd, bytes.data() + got, size_t(bytes.size() - got));
    // A read interrupted by a signal is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw AppError{Err::DeviceIO};
    // End of file before the stat size (the file shrank) stops the loop, and the truncate keeps
    // only the bytes read.
    if (n == 0) break;
    got += n;
  }
  bytes.truncate(got);
  return bytes;
}

// The text of a file as the import reads it: the byte-order mark's encoding, else UTF-8, else
// (bytes that are not UTF-8) Windows-1252.
QString decodedText(const QByteArray& bytes) {
  // A byte-order mark decides the encoding and is sliced off before decoding.
  if (const auto bom = byteOrderMarkOf(bytes)) {
    const auto encoding = bom->encoding == TextEncoding::Utf16LE   ? QStringConverter::Utf16LE
                          : bom->encoding == TextEncoding::Utf16BE ? QStringConverter::Utf16BE
                                                                   : QStringConverter::Utf8;
    QStringDecoder decoder(encoding);
    return decoder(QByteArrayView(bytes).sliced(bom->length));
  }
  QStringDecoder utf8(QStringConverter::Utf8);
  const QString text = utf8(bytes);
  // Any invalid UTF-8 sequence sends the whole byte array to the Windows-1252 decoder instead.
  if (!utf8.hasError()) return text;
  QStringDecoder cp1252("windows-1252");
  return cp1252(bytes);
}

// The first line that is not blank, the byte-order mark gone.
QStringView firstLine(QStringView text) {
  // A U+FEFF left at the start would keep the first line from matching.
  if (text.startsWith(QChar(0xFEFF))) text = text.mid(1);
  for (;;) {
    const qsizetype end = text.indexOf(u'\n');
    const QStringView line = (end < 0 ? text : text.left(end)).trimmed();
    // Returns the first non-blank line or, at the last line, whatever it is; "\n
    // \nBEGIN:VCARD\r\n" gives "BEGIN:VCARD", trimmed of its "\r".
    if (!line.isEmpty() || end < 0) return line;
    text = text.mid(end + 1);
  }
}

std::vector<Contact> vCardContacts(const QString& text) {
  std::vector<Contact> out;
  for (vcard::Card& card : vcard::readCards(text))
    if (Contact c = contactOfCard(card); !isBlankContact(c)) out.push_back(std::move(c));
  return out;
}

PackedContacts csvContacts(const QString& path) {
  PackedContacts out;
  readCsvAddressBook(path, [&](ContactFields& fields, const importing::ImportExtras& extras) {
    Contact c = contactOfValues(std::move(fields));
    c.namePrefix = extras.namePrefix;
    c.nameSuffix = extras.nameSuffix;
    c.organisation = extras.organisation;
    // Blank rows are skipped, as blank cards are.
    if (!isBlankContact(c)) out.add(c);
  });
  out.shrink();
  return out;
}

std::unique_ptr<ContactSource> openOther(const QString& path, AddressBookKind kind) {
  // The whole book is read into memory and carries the reason it is read only.
  return std::make_unique<ContactsInMemory>(path, contactsOfAddressBook(path, kind), readOnlyReasonFor(path, kind));
}

}  // namespace

AddressBookKind addressBookKind(const QString& path) {
  const QFileInfo info(path);
  // With no content to go by, the name says it: an empty or missing .vcf or .csv file never
  // becomes a new contact file.
  if (!info.exists() || info.size() == 0 || !info.isFile()) {
    const QString suffix = info.suffix().toLower();
    if (suffix == "vcf") return AddressBookKind::VCard;
    if (suffix == "csv") return AddressBookKind::Csv;
    return AddressBookKind::ContactFile;
  }
  const QByteArray head = readFile(path, kHeadBytes);
  // The contact-file layout is checked on at most the first record's bytes, before any text test.
  if (recordMarks(head.constData(), int(std::min<qsizetype>(head.size(), kRecordLength))).likeAContact())
    return AddressBookKind::ContactFile;
  const QString text = decodedText(head);
  // The vCard test ignores case; a file that is neither vCard nor CSV is taken as a contact file.
  if (firstLine(text).compare(u"BEGIN:VCARD", Qt::CaseInsensitive) == 0) return AddressBookKind::VCard;
  return startsWithCsvHeader(text) ? AddressBookKind::Csv : AddressBookKind::ContactFile;
}

std::unique_ptr<ContactSource> openAddressBook(const QString& path) {
  const AddressBookKind kind = addressBookKind(path);
  if (kind == AddressBookKind::ContactFile) return ContactFile::open(path);
  // UTF-16 vCards go through the in-memory path.
  if (kind == AddressBookKind::VCard && !isUtf16File(path)) return VCardFile::open(path);
  return openOther(path, kind);
}

std::unique_ptr<ContactSource> openAddressBookForReading(const QString& path) {
  const AddressBookKind kind = addressBookKind(path);
  if (kind == AddressBookKind::ContactFile) return ContactFile::openForReading(path);
  if (kind == AddressBookKind::VCard && !isUtf16File(path)) return VCardFile::openForReading(path);
  return openOther(path, kind);
}

PackedContacts contactsOfAddressBook(const QString& path, AddressBookKind kind) {
  if (kind == AddressBookKind::Csv) return csvContacts(path);
  QByteArray bytes = readFile(path, kMostBytes);
  // An empty file is refused rather than read as a book with no contacts.
  if (bytes.isEmpty()) throw AppError{Err::InputPastEnd};
  const QString text = decodedText(bytes);
  // Frees the raw bytes before the cards are parsed.
  bytes = QByteArray();  // the decoded text is all that is needed from here
  PackedContacts contacts;
  for (const Contact& c : vCardContacts(text)) contacts.add(c);
  return contacts;
}

ContactsInMemory::ContactsInMemory(QString path, PackedContacts contacts, QString readOnlyReason)
    : path_(std::move(path)), contacts_(std::move(contacts)), reason_(std::move(readOnlyReason)) {}

Contact ContactsInMemory::contact(int n) const {
  // Record numbers run from 1 to count().
  if (n < 1 || n > count()) throw AppError{Err::BadRecordNumber};
  return contacts_.at(n - 1);
}

QString readOnlyReasonFor(const QString& path, AddressBookKind kind) {
  const QString name = QFileInfo(path).fileName();
  return (kind == AddressBookKind::VCard
              ? QCoreApplication::translate("Messages", "%1 is a vCard file, open read only: import it into a contacts file "
                                                        "(.DAT) to add, change or delete contacts.")
              : QCoreApplication::translate("Messages", "%1 is a CSV file, open read only: import it into a contacts file "
                                                        "(.DAT) to add, change or delete contacts."))
      .arg(name);
}
