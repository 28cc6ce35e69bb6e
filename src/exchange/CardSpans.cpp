// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CardSpans.h"

#include <cstring>

namespace vcard {
namespace {

constexpr qsizetype kHeadBytes = 16;  // "END:VCARD" and "BEGIN:VCARD" with blanks after them

// The line is the edge `word` (trailing blanks allowed, any case). A line starting with a
// blank continues the one before and is never an edge; nor is one starting with a
// byte-order mark, unless it is the file's first (the mark is the file's).
bool isEdge(QByteArrayView line, QByteArrayView word, bool firstLine) {
  if (firstLine && line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
  while (!line.isEmpty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.chop(1);
  return line.compare(word, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Lines end as the reader ends them: "\r\n", "\n", or a "\r" alone (old Mac files). A "\r"
// that ends a chunk waits for the next byte.
void CardSpanScanner::feed(QByteArrayView bytes) {
  qsizetype from = 0;
  if (pendingCr_ && !bytes.isEmpty()) {
    pendingCr_ = false;
    from = bytes[0] == '\n' ? 1 : 0;
    endLine(at_ + from, from ? "\r\n" : "\r");
  }
  while (from < bytes.size()) {
    const char* data = bytes.data();
    qsizetype stop = from;
    while (stop < bytes.size() && data[stop] != '\n' && data[stop] != '\r') ++stop;
    if (head_.size() < kHeadBytes) head_ += bytes.sliced(from, std::min(stop - from, kHeadBytes - head_.size()));
    if (stop == bytes.size()) break;
    if (data[stop] == '\n') {
      endLine(at_ + stop + 1, "\n");
      from = stop + 1;
    } else if (stop + 1 == bytes.size()) {
      pendingCr_ = true;
      break;
    } else {
      const bool crlf = data[stop + 1] == '\n';
      endLine(at_ + stop + (crlf ? 2 : 1), crlf ? "\r\n" : "\r");
      from = stop + (crlf ? 2 : 1);
    }
  }
  at_ += bytes.size();
}

void CardSpanScanner::endLine(qint64 next, const char* lineEnd) {
  if (lineEnd_.isEmpty() && lineEnd) lineEnd_ = lineEnd;
  const bool first = lineStart_ == 0;
  if (isEdge(head_, "BEGIN:VCARD", first)) {
    // A byte-order mark before the first card is the file's, not the card's.
    if (depth_++ == 0) spans_.push_back({lineStart_ + (first && head_.startsWith("\xEF\xBB\xBF") ? 3 : 0), -1, lineNumber_});
  } else if (depth_ > 0 && isEdge(head_, "END:VCARD", first) && --depth_ == 0) {
    spans_.back().end = next;
  }
  head_.clear();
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
  if (pendingCr_) endLine(at_, "\r");
  pendingCr_ = false;
  if (lineStart_ < at_) endLine(at_, nullptr);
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
