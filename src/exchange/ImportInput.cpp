// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ImportInput.h"

#include "contacts/CodePage.h"
#include "contacts/ContactFile.h"
#include "core/AppError.h"
#include "core/FileNames.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far beyond any address book; a larger input is refused rather than read until memory ends.
constexpr qint64 kMostInputBytes = qint64(2) << 30;
// The count nextNumber checks on each line it numbers; a long line that is left out is numbered
// too, so it counts toward this limit.
constexpr int kMostInputLines = 10'000'000;
// The bytes of one read. fill drops the text already handed out only once more than this many
// characters have gone, so the buffer is trimmed at its front about once per chunk rather than
// once per line.
constexpr qsizetype kChunk = 64 * 1024;

// The reason is translated at the throw, so callers pass it marked with QT_TRANSLATE_NOOP; the
// message names the file's name without its folder.
[[noreturn]] void refuseAsTooLarge(const QString& path, const QString& what) {
  throw ContactFileRefused{Err::Overflow, QT_TRANSLATE_NOOP("Messages", "Input too large"),
                           QCoreApplication::translate("Messages", "%1: %2; split it into smaller files.")
                               .arg(QFileInfo(path).fileName(), QCoreApplication::translate("Messages", what.toUtf8().constData()))};
}

[[noreturn]] void refuseAsOver2GiB(const QString& path) {
  refuseAsTooLarge(path, QT_TRANSLATE_NOOP("Messages", "it is larger than 2 GiB (2,147,483,648 bytes), the most read"));
}

QStringDecoder::Encoding decoderEncoding(TextEncoding e) {
  switch (e) {
    case TextEncoding::Utf16LE: return QStringDecoder::Utf16LE;
    case TextEncoding::Utf16BE: return QStringDecoder::Utf16BE;
    default: return QStringDecoder::Utf8;
  }
}

}  // namespace

ImportTextReader::ImportTextReader(const QString& path, std::optional<TextEncoding> encoding)
    : path_(path), asked_(encoding) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, so the type test below can
  // refuse it; O_NOCTTY keeps a terminal from becoming the controlling one.
  fd_ = ::open(nativeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    if (errno == ENOENT) throw AppError{Err::FileNotFound};
    if (errno == EACCES || errno == EPERM) throw AppError{Err::PermissionDenied};
    throw AppError{Err::PathFileAccess};
  }
  struct stat info {};
  const bool statted = ::fstat(fd_, &info) == 0;
  // The type comes from the open descriptor, not the path, so what passes the test is what will be
  // read. A destructor does not run when its constructor throws, so each refusal closes the
  // descriptor itself before throwing.
  if (!statted || S_ISDIR(info.st_mode) || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    if (statted && !S_ISDIR(info.st_mode))
      throw AppError{Err::PathFileAccess, "Path/File access error: " + path + " is a device, pipe or socket, not a file"};
    throw AppError{Err::PathFileAccess};
  }
  // st_size is only the size at opening; fill holds the bytes it actually reads to the same limit.
  fileSize_ = info.st_size;
  if (fileSize_ > kMostInputBytes) {
    ::close(fd_);
    refuseAsOver2GiB(path);
  }
}

ImportTextReader::~ImportTextReader() { ::close(fd_); }

void ImportTextReader::decodeFirst(QByteArrayView bytes) {
  const std::optional<ByteOrderMark> mark = byteOrderMarkOf(bytes);
  // An asked encoding beats a mark. The mark is skipped only when it names the encoding used, so a
  // UTF-8 mark in a file read as Windows-1252 stays as three characters of text.
  encoding_ = asked_ ? *asked_ : mark ? mark->encoding : TextEncoding::Utf8;
  if (mark && mark->encoding == encoding_) bytes = bytes.sliced(mark->length);
  // Windows-1252 is converted byte by byte and keeps no state between chunks, so the decoder is
  // set up only for the others.
  if (encoding_ != TextEncoding::Windows1252)
    decoder_ = QStringDecoder(decoderEncoding(encoding_));
  started_ = true;
  buffer_ += encoding_ == TextEncoding::Windows1252 ? codepage::fromCp1252(bytes.data(), bytes.size()) : decoder_.decode(bytes);
}

bool ImportTextReader::fill() {
  if (ended_) return false;
  if (at_ > kChunk) {  // what was handed out goes, so the buffer stays near one chunk
    buffer_.remove(0, at_);
    at_ = 0;
  }
  char chunk[kChunk];
  ssize_t got;
  // A read interrupted by a signal is retried; any other failure is a device error.
  do got = ::read(fd_, chunk, sizeof chunk);
  while (got < 0 && errno == EINTR);
  if (got < 0) throw AppError{Err::DeviceIO};
  if (got == 0) {
    ended_ = true;
    if (started_ && encoding_ != TextEncoding::Windows1252) {
      buffer_ += decoder_.decode(QByteArrayView());
      utf8Failed_ = utf8Failed_ || (!asked_ && encoding_ == TextEncoding::Utf8 && decoder_.hasError());
    }
    return false;
  }
  bytesRead_ += got;
  if (bytesRead_ > kMostInputBytes) refuseAsOver2GiB(path_);  // it grew while read
  const QByteArrayView bytes(chunk, got);
  // The encoding is chosen from the first chunk alone, so a mark counts only at the very start of
  // the file.
  if (!started_) decodeFirst(bytes);
  else if (encoding_ == TextEncoding::Windows1252) buffer_ += codepage::fromCp1252(chunk, got);
  else buffer_ += decoder_.decode(bytes);
  // Set only for UTF-8 that was not asked for, and never cleared: one bad sequence anywhere makes
  // scanImportInput report Windows-1252.
  if (!asked_ && encoding_ == TextEncoding::Utf8 && decoder_.hasError()) utf8Failed_ = true;
  return true;
}

// The lines are counted as they are read, so a file that grew after the first pass is
// still held to the limit.
int ImportTextReader::nextNumber() {
  if (++number_ > kMostInputLines) refuseAsTooLarge(path_, QT_TRANSLATE_NOOP("Messages", "it holds more than 10,000,000 lines, the most read"));
  return number_;
}

bool ImportTextReader::read(TextLine& line) {
  for (;;) {
    // A skipped long line that ended in CR may have its LF in the next chunk; it is taken here so
    // it does not become an empty line of its own.
    if (lfMayFollow_) {  // the LF of a long line's CR LF
      if (at_ == buffer_.size() && fill()) continue;
      if (at_ < buffer_.size() && buffer_[at_] == u'\n') ++at_;
      lfMayFollow_ = false;
    }
    // A length of 0 means the buffer holds no line end after at_ yet.
    auto [end, length] = lineEndIn(buffer_, at_);
    // The test also holds for a line not yet ended, so its number is recorded and the buffer is
    // given up chunk by chunk until an end turns up; a line of any length takes about a chunk of
    // memory. A long last line without an end ends the reading.
    if (end - at_ > kLongestImportLine) {  // left out unread: on to its end
      longLines_.push_back(nextNumber());
      while (length == 0) {
        at_ = buffer_.size();
        if (!fill()) return false;
        std::tie(end, length) = lineEndIn(buffer_, at_);
      }
      at_ = end + length;
      lfMayFollow_ = length == 1 && buffer_[end] == u'\r';
      continue;
    }
    // A CR last in the buffer may be the first half of CR LF.
    const bool undecided = length == 0 || (length == 1 && buffer_[end] == u'\r' && end + 1 == buffer_.size());
    // One more chunk is read and the search starts again from at_; once the file has ended, what
    // is left becomes the last line.
    if (undecided && !ended_) {
      fill();
      continue;
    }
    // An empty remainder gives no line, so a file ending in a line end has no empty last line.
    if (at_ >= buffer_.size()) return false;
    // The ending is kept apart from the text, and is empty for a last line without one.
    line.text = buffer_.mid(at_, end - at_);
    line.end = buffer_.mid(end, length);
    line.number = nextNumber();
    at_ = end + length;
    return true;
  }
}

// No encoding is asked, so the encoding comes from a mark or from the UTF-8 attempt; both limits
// throw from inside the loop.
ImportInputFacts scanImportInput(const QString& path) {
  ImportTextReader reader(path);
  ImportInputFacts facts;
  TextLine line;
  while (reader.next(line))
    if (!facts.vCard) facts.vCard = line.text.trimmed().compare(u"BEGIN:VCARD", Qt::CaseInsensitive) == 0;
  // Bytes, not lines: a file of only a mark or only line ends is not empty here.
  if (reader.bytesRead() == 0) throw AppError{Err::InputPastEnd};
  facts.lines = reader.linesRead();
  facts.encoding = reader.utf8Failed() ? TextEncoding::Windows1252 : reader.encoding();
  return facts;
}
