// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/VCardFile.h"

#include "contacts/CodePage.h"
#include "contacts/ContactFile.h"
#include "contacts/RollbackJournal.h"
#include "core/FileNames.h"
#include "core/FileWrites.h"
#include "exchange/SourceContacts.h"
#include "exchange/VCardEditing.h"
#include "exchange/VCardReader.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kBlockBytes = 1 << 20;

// A card's text: UTF-8 as vCards are written, else (bytes that are not UTF-8) Windows-1252.
QString decodedCard(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  return utf8.hasError() ? codepage::fromCp1252(bytes) : text;
}

QString shownName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

bool isUtf16File(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(2);
  return head == "\xFF\xFE" || head == "\xFE\xFF";
}

VCardFile::VCardFile(const QString& path, int fd)
    : path_(path), nativePath_(nativeFileName(path)), fd_(fd) {
  journalPath_ = journal::pathFor(files::resolvedTarget(nativePath_));
}

VCardFile::~VCardFile() {
  if (fd_ >= 0) ::close(fd_);  // and with it the lock
}

std::unique_ptr<VCardFile> VCardFile::open(const QString& path) {
  const QByteArray native = nativeFileName(path);
  struct stat info {};
  if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) throw AppError{Err::PathFileAccess};
  std::unique_ptr<VCardFile> f;
  try {
    f.reset(new VCardFile(path, ContactFile::openLocked(path, native, true)));
  } catch (const AppError& e) {
    // No right to write it, or a read-only disk: still a file to read.
    if (e.number != int(Err::PermissionDenied) || dynamic_cast<const ContactFileRefused*>(&e)) throw;
    f = openForReading(path);
    f->readOnlyReason_ = shownName(path) + " cannot be written, so it is open read only.";
    return f;
  }
  // Ours now: a change interrupted by a crash is undone before anything is read.
  journal::rollBack(f->journalPath_, f->fd_);
  f->scan();
  return f;
}

std::unique_ptr<VCardFile> VCardFile::openForReading(const QString& path) {
  const QByteArray native = nativeFileName(path);
  if (journal::exists(journal::pathFor(files::resolvedTarget(native)))) try {
      open(path);  // undoes the interrupted change, then lets the file go
    } catch (const AppError&) {
      // Not ours to undo: read as it is.
    }
  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw errno == ENOENT ? AppError{Err::FileNotFound} : files::errorFor(errno);
  std::unique_ptr<VCardFile> f(new VCardFile(path, fd));
  f->scan();
  return f;
}

qint64 VCardFile::size() const {
  struct stat s {};
  if (::fstat(fd_, &s) != 0) throw files::errorFor(errno);
  return s.st_size;
}

void VCardFile::scan() {
  vcard::CardSpanScanner scanner;
  QByteArray chunk(kBlockBytes, Qt::Uninitialized);
  for (qint64 at = 0;; at += chunk.size()) {
    const qint64 got = files::readAt(fd_, chunk.data(), kBlockBytes, at);
    if (got <= 0) break;
    scanner.feed(QByteArrayView(chunk.constData(), got));
    if (got < kBlockBytes) break;
  }
  cards_ = scanner.finish();
  lineEnd_ = scanner.lineEnd();
  blockStart_ = -1;
  noteDiskState();
}

void VCardFile::noteDiskState() {
  struct stat s {};
  if (::fstat(fd_, &s) != 0) throw files::errorFor(errno);
  onDisk_ = {s.st_dev, s.st_ino, s.st_size, qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
}

bool VCardFile::changedOnDisk() const {
  struct stat s {};
  if (::stat(nativePath_.constData(), &s) != 0) return true;
  const DiskState now{s.st_dev, s.st_ino, s.st_size, qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
  return !(now == onDisk_);
}

QByteArray VCardFile::bytesAt(qint64 from, qint64 to) const {
  if (to - from > kBlockBytes / 2) {
    QByteArray bytes(to - from, Qt::Uninitialized);
    bytes.truncate(files::readAt(fd_, bytes.data(), bytes.size(), from));
    return bytes;
  }
  if (blockStart_ < 0 || from < blockStart_ || to > blockStart_ + block_.size()) {
    block_.resize(kBlockBytes);
    block_.truncate(files::readAt(fd_, block_.data(), kBlockBytes, from));
    blockStart_ = from;
  }
  const qint64 at = from - blockStart_;
  return block_.mid(at, std::min<qint64>(to - from, block_.size() - at));
}

QByteArray VCardFile::cardBytes(int n) const {
  if (n < 1 || n > count()) throw AppError{Err::BadRecordNumber};
  const vcard::CardSpan& span = cards_[size_t(n - 1)];
  return bytesAt(span.start, span.end);
}

Contact VCardFile::contact(int n) const {
  const QByteArray bytes = cardBytes(n);
  const QString text = decodedCard(bytes);
  StringLines lines(text);
  vcard::CardReader reader(lines);
  // A card nested inside (an assistant's) comes first; the contact is the card around it.
  vcard::Card card, outer;
  while (reader.next(card)) outer = std::move(card);
  Contact c = contactOfCard(outer);
  c.reminderOn = vcard::reminderOf(bytes);
  return c;
}

void VCardFile::checkWritable() const {
  if (!readOnlyReason_.isEmpty()) throw AppError{Err::PathFileAccess, readOnlyReason_};
  if (changedOnDisk())
    throw AppError{Err::PathFileAccess,
                   shownName(path_) + " was changed by another program while it was open here, so nothing was "
                                      "saved over those changes. Open the file again to see them, then make your "
                                      "change again."};
}

void VCardFile::rewriteFrom(qint64 from, const QByteArray& tail) {
  checkWritable();
  blockStart_ = -1;
  const qint64 oldSize = size();
  journal::Writer saved(journalPath_, fd_);
  if (from < oldSize) saved.saveRegion(from, oldSize - from);
  saved.seal();
  try {
    files::writeAt(fd_, tail.constData(), tail.size(), from);
    files::truncate(fd_, from + tail.size());
    files::flush(fd_);
    // The change counts once its journal is gone; a journal that cannot go undoes it.
    saved.remove();
  } catch (...) {
    try {
      journal::rollBack(journalPath_, fd_, journal::Stranger::Leave);
    } catch (const AppError&) {
      // The journal stays; the next open puts the old bytes back.
    }
    scan();
    throw;
  }
  scan();
}

void VCardFile::add(const Contact& contact) {
  const qint64 end = size();
  QByteArray tail;
  // A file whose last line has no line end gets one before the new card.
  if (end > 0 && bytesAt(end - 1, end) != "\n") tail = lineEnd_;
  tail += vcard::newCard(contact, lineEnd_);
  rewriteFrom(end, tail);
}

void VCardFile::replace(int n, const Contact& contact) {
  const QByteArray old = cardBytes(n);
  const QByteArray edited = vcard::editedCard(old, this->contact(n), contact);
  if (edited == old) return;
  const vcard::CardSpan span = cards_[size_t(n - 1)];
  rewriteFrom(span.start, edited + bytesAt(span.end, size()));
}

void VCardFile::remove(int n) {
  if (n < 1 || n > count()) throw AppError{Err::BadRecordNumber};
  const vcard::CardSpan span = cards_[size_t(n - 1)];
  rewriteFrom(span.start, bytesAt(span.end, size()));
}

void VCardFile::setReminders(bool on) {
  // Only cards whose setting changes are rewritten; the file from the first of them on.
  QByteArray tail;
  qint64 from = -1, copiedTo = 0;
  for (int n = 1; n <= count(); ++n) {
    Contact before = contact(n);
    if (before.reminderOn == on) continue;
    Contact after = before;
    after.reminderOn = on;
    const vcard::CardSpan& span = cards_[size_t(n - 1)];
    if (from < 0) from = copiedTo = span.start;
    tail += bytesAt(copiedTo, span.start);
    tail += vcard::editedCard(cardBytes(n), before, after);
    copiedTo = span.end;
  }
  if (from < 0) return;
  tail += bytesAt(copiedTo, size());
  rewriteFrom(from, tail);
}
