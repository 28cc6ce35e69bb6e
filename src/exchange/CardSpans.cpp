// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CardSpans.h"

#include <cstring>

namespace vcard {
namespace {

constexpr qsizetype kHeadBytes = 16;  // "END:VCARD" and "BEGIN:VCARD" with blanks after them

// The line is the edge `word` (trailing blanks allowed, any case). A line starting with a
// blank continues the one before and is never an edge.
bool isEdge(QByteArrayView line, QByteArrayView word) {
  if (line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);  // the file's byte-order mark
  while (!line.isEmpty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.chop(1);
  return line.compare(word, Qt::CaseInsensitive) == 0;
}

}  // namespace

void CardSpanScanner::feed(QByteArrayView bytes) {
  qsizetype from = 0;
  while (from < bytes.size()) {
    const void* found = std::memchr(bytes.data() + from, '\n', size_t(bytes.size() - from));
    const qsizetype stop = found ? qsizetype(static_cast<const char*>(found) - bytes.data()) : bytes.size();
    if (head_.size() < kHeadBytes) head_ += bytes.sliced(from, std::min(stop - from, kHeadBytes - head_.size()));
    if (stop > from) lastWasCr_ = bytes[stop - 1] == '\r';
    if (!found) break;
    if (lineEnd_.isEmpty()) lineEnd_ = lastWasCr_ ? "\r\n" : "\n";
    endLine(at_ + stop + 1);
    from = stop + 1;
  }
  at_ += bytes.size();
}

void CardSpanScanner::endLine(qint64 next) {
  if (isEdge(head_, "BEGIN:VCARD")) {
    // A byte-order mark before the first card is the file's, not the card's.
    if (depth_++ == 0) spans_.push_back({lineStart_ + (head_.startsWith("\xEF\xBB\xBF") ? 3 : 0), -1, lineNumber_});
  } else if (depth_ > 0 && isEdge(head_, "END:VCARD") && --depth_ == 0) {
    spans_.back().end = next;
  }
  head_.clear();
  lastWasCr_ = false;
  lineStart_ = next;
  ++lineNumber_;
}

std::vector<CardSpan> CardSpanScanner::takeFinished() {
  std::vector<CardSpan> done;
  const size_t finished = depth_ > 0 ? spans_.size() - 1 : spans_.size();
  if (finished == 0) return done;
  done.assign(spans_.begin(), spans_.begin() + qsizetype(finished));
  spans_.erase(spans_.begin(), spans_.begin() + qsizetype(finished));
  return done;
}

std::vector<CardSpan> CardSpanScanner::finish() {
  if (lineStart_ < at_) endLine(at_);
  if (!spans_.empty() && spans_.back().end < 0) {
    spans_.back().end = at_;
    spans_.back().ended = false;
  }
  depth_ = 0;
  return std::move(spans_);
}

std::vector<CardSpan> cardSpansOf(QByteArrayView bytes) {
  CardSpanScanner scanner;
  scanner.feed(bytes);
  return scanner.finish();
}

}  // namespace vcard
