// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the cards of a vCard file lie, found from its bytes alone, a chunk at a time: from the
// start of a BEGIN:VCARD line to the end of its END:VCARD line (line end included). Cards
// nested inside another (a 2.1 AGENT) belong to the card around them; text between cards
// belongs to none and is never touched.
#include <QByteArrayView>
#include <vector>

namespace vcard {

struct CardSpan {
  qint64 start = 0, end = 0;
  int line = 0;        // of its BEGIN, from 1
  bool ended = true;   // false: the file ends inside it
  qint64 length() const { return end - start; }
};

class CardSpanScanner {
 public:
  // The next bytes of the file, in order.
  void feed(QByteArrayView bytes);
  // The cards whose END has been fed since the last call, in order.
  std::vector<CardSpan> takeFinished();
  // The file ended: the cards not yet taken; a card it ends inside reaches its end.
  std::vector<CardSpan> finish();
  // Where the card being fed began (-1: none is open): bytes before it are no longer needed.
  qint64 openCardStart() const { return depth_ > 0 ? spans_.back().start : -1; }
  // The first line end the file uses ("\r\n", "\n" or "\r"; "\r\n" when it has none).
  QByteArray lineEnd() const { return lineEnd_.isEmpty() ? QByteArray("\r\n") : lineEnd_; }

 private:
  // The line ends before `next`, with `lineEnd` (null: with the file).
  void endLine(qint64 next, const char* lineEnd);

  std::vector<CardSpan> spans_;
  qint64 at_ = 0;         // bytes fed so far
  qint64 lineStart_ = 0;
  int lineNumber_ = 1;
  QByteArray head_;       // the first bytes of the current line: enough to know an edge
  int depth_ = 0;
  bool pendingCr_ = false;  // the bytes fed so far end in "\r"
  QByteArray lineEnd_;
};

// Every card of bytes (a whole file in memory).
std::vector<CardSpan> cardSpansOf(QByteArrayView bytes);

}  // namespace vcard
