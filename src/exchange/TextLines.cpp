// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TextLines.h"

std::pair<qsizetype, int> lineEndIn(QStringView text, qsizetype from) {
  for (qsizetype i = from; i < text.size(); ++i) {
    if (text[i] == u'\n') return {i, 1};
    // A CR followed by an LF is one two-character end. A CR that is the text's last character has
    // length 1.
    if (text[i] == u'\r') return {i, i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1};
  }
  return {text.size(), 0};
}

bool StringLines::read(TextLine& line) {
  // A text ending in a line end gives no empty last line: "a\n" yields one line, and an empty text
  // yields none.
  if (at_ >= text_.size()) return false;
  const auto [end, length] = lineEndIn(text_, at_);
  line.text = text_.mid(at_, end - at_).toString();
  line.end = text_.mid(end, length).toString();
  line.number = ++number_;
  at_ = end + length;
  return true;
}
