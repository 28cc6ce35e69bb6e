// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/VCardFile.h"

#include "contacts/ContactFile.h"
#include "contacts/RollbackJournal.h"
#include "core/FileNames.h"
#include "core/FileWrites.h"
#include "exchange/SourceContacts.h"
#include "exchange/TextDecoding.h"
#include "exchange/VCardEditing.h"
#include "exchange/VCardReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kBlockBytes = 1 << 20;


QString shownName(const QString& path) { return QFileInfo(path).fileName(); }

// The contact of one card's bytes; none when no card can be read from them. A card nested
// inside (an assistant's) comes first; the contact is the card around it.
std::optional<Contact> contactOfCardBytes(QByteArrayView bytes) {
  const QString text = utf8OrWindows1252(bytes);
  StringLines lines(text);
  vcard::CardReader reader(lines);
  vcard::Card card, outer;
  bool any = false;
  while (reader.next(card)) {
    outer = std::move(card);
    any = true;
  }
  if (!any) return std::nullopt;
  Contact c = contactOfCard(outer);
  c.reminderOn = vcard::reminderOf(bytes);
  return c;
}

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
  cards_.clear();
  contacts_ = PackedContacts();
  unreadLines_.clear();
  openTail_ = -1;
  // The bytes from the start of the card being read: a card is read as soon as its END is.
  QByteArray window;
  qint64 windowStart = 0;
  const auto takeAll = [&](const std::vector<vcard::CardSpan>& spans) {
    for (const vcard::CardSpan& span : spans)
      take(span, QByteArrayView(window).sliced(span.start - windowStart, span.length()));
  };
  QByteArray chunk(kBlockBytes, Qt::Uninitialized);
  for (qint64 at = 0;;) {
    const qint64 got = files::readAt(fd_, chunk.data(), kBlockBytes, at);
    if (got <= 0) break;
    scanner.feed(QByteArrayView(chunk.constData(), got));
    window.append(chunk.constData(), got);
    at += got;
    takeAll(scanner.takeFinished());
    const qint64 keep = scanner.openCardStart() >= 0 ? scanner.openCardStart() : at;
    window.remove(0, keep - windowStart);
    windowStart = keep;
    if (got < kBlockBytes) break;
  }
  takeAll(scanner.finish());
  contacts_.shrink();
  lineEnd_ = scanner.lineEnd();
  blockStart_ = -1;
  noteDiskState();
}

void VCardFile::take(const vcard::CardSpan& span, QByteArrayView bytes) {
  // A card the file ends inside is left as it is: a card added after it would be read as
  // part of it.
  if (!span.ended) openTail_ = span.start;
  const std::optional<Contact> c = span.ended ? contactOfCardBytes(bytes) : std::nullopt;
  if (!c) {
    unreadLines_.push_back(span.line);
    return;
  }
  if (isBlankContact(*c)) return;  // nothing to show; kept as it is
  cards_.push_back(span);
  contacts_.add(*c);
}

QString VCardFile::openingNote() const {
  if (unreadLines_.empty()) return {};
  QStringList lines;
  for (int line : unreadLines_) lines << QString::number(line);
  return QCoreApplication::translate("Messages", "%1 has cards that cannot be read. They are kept in the file as they "
                                                 "are, but not shown. They begin on these lines: %2.")
      .arg(shownName(path_), lines.join(", "));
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
  if (n < 1 || n > count()) throw AppError{Err::BadRecordNumber};
  return contacts_.at(n - 1);
}

void VCardFile::checkWritable() const {
  if (!readOnlyReason_.isEmpty()) throw AppError{Err::PathFileAccess, readOnlyReason_};
  if (!takeDiskChanges_ && changedOnDisk())
    throw AppError{Err::PathFileAccess,
                   QCoreApplication::translate("Messages", "%1 was changed by another program while it was open here, "
                                                           "so nothing was saved over those changes. Open the file "
                                                           "again to see them, then make your change again.")
                       .arg(shownName(path_))};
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
  noteDiskState();
}

namespace {

bool sameValues(const Contact& a, const Contact& b) {
  return a.fields == b.fields && a.namePrefix == b.namePrefix && a.nameSuffix == b.nameSuffix &&
         a.organisation == b.organisation;
}

}  // namespace

int VCardFile::refreshed(int n) {
  checkWritable();
  // The user's Yes holds for this one change only.
  if (!std::exchange(takeDiskChanges_, false) || !changedOnDisk()) return n;
  const std::optional<Contact> before = n >= 1 && n <= count() ? std::optional(contact(n)) : std::nullopt;
  scan();
  if (!before) return 0;
  // The nearest card with the same values: cards before it may have come or gone.
  int found = 0;
  for (int m = 1; m <= count(); ++m)
    if (sameValues(contact(m), *before) && (found == 0 || std::abs(m - n) < std::abs(found - n))) found = m;
  return found;
}

void VCardFile::shiftFrom(int index, qint64 by) {
  for (size_t i = size_t(index); i < cards_.size(); ++i) {
    cards_[i].start += by;
    cards_[i].end += by;
  }
  if (openTail_ >= 0) openTail_ += by;
}

void VCardFile::add(const Contact& contact) {
  refreshed(0);
  const qint64 end = size();
  // Before a card the file ends inside, else at the end.
  const qint64 at = openTail_ >= 0 ? openTail_ : end;
  QByteArray tail;
  // A file whose last line has no line end gets one before the new card.
  if (at == end && end > 0 && bytesAt(end - 1, end) != "\n") tail = lineEnd_;
  const QByteArray card = vcard::newCard(contact, lineEnd_);
  const qint64 cardStart = at + tail.size();
  tail += card;
  if (at < end) tail += bytesAt(at, end);
  rewriteFrom(at, tail);
  if (openTail_ >= 0) openTail_ += tail.size() - (end - at);
  cards_.push_back({cardStart, cardStart + card.size(), 0, true});
  contacts_.add(contactOfCardBytes(card).value_or(contact));
}

void VCardFile::replace(int n, const Contact& contact) {
  n = refreshed(n);
  if (n == 0) return add(contact);  // gone from the file meanwhile: nothing is lost
  const QByteArray old = cardBytes(n);
  const QByteArray edited = vcard::editedCard(old, this->contact(n), contact);
  if (edited == old) return;
  const vcard::CardSpan span = cards_[size_t(n - 1)];
  rewriteFrom(span.start, edited + bytesAt(span.end, size()));
  cards_[size_t(n - 1)].end = span.start + edited.size();
  shiftFrom(n, edited.size() - span.length());
  contacts_.replace(n - 1, contactOfCardBytes(edited).value_or(contact));
}

void VCardFile::remove(int n) {
  if (n < 1 || n > count()) throw AppError{Err::BadRecordNumber};
  n = refreshed(n);
  if (n == 0) return;  // gone already
  const vcard::CardSpan span = cards_[size_t(n - 1)];
  rewriteFrom(span.start, bytesAt(span.end, size()));
  cards_.erase(cards_.begin() + (n - 1));
  shiftFrom(n - 1, -span.length());
  contacts_.remove(n - 1);
}

void VCardFile::setReminders(bool on) {
  refreshed(0);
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
  scan();
}
