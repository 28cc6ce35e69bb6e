// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text handed out one line at a time, so that a reader holds one line (or one card or row)
// and never the whole input. A line ends at CR LF, LF or a lone CR; lines count from 1, every
// line end counting.
#include <QString>
#include <QStringView>
#include <optional>

struct TextLine {
  QString text;  // without its line end
  QString end;   // "\r\n", "\n", "\r", or empty for a last line without one
  int number = 0;
};

class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line; false at the end.
  bool next(TextLine& line) {
    if (!putBack_) return read(line);
    line = std::move(*putBack_);
    putBack_.reset();
    return true;
  }
  // Hands the line out again on the next call (a reader that looked at a line to decide).
  void putBack(TextLine line) { putBack_ = std::move(line); }

 protected:
  virtual bool read(TextLine& line) = 0;

 private:
  std::optional<TextLine> putBack_;
};

// The lines of a text in memory.
class StringLines : public LineSource {
 public:
  explicit StringLines(QStringView text) : text_(text) {}
  // The lines are read from the text itself: it must outlive them.
  explicit StringLines(QString&&) = delete;

 protected:
  bool read(TextLine& line) override;

 private:
  QStringView text_;
  qsizetype at_ = 0;
  int number_ = 0;
};

// Where the line starting at `from` ends: the index of its line end (or the text's size) and
// that line end's length (0, 1 or 2). A CR as the text's last character ends a line of one
// character whether or not an LF follows later: callers that append text check that case.
std::pair<qsizetype, int> lineEndIn(QStringView text, qsizetype from);
