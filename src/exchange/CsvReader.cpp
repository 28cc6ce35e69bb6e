// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CsvReader.h"

#include <iterator>

namespace {

// A noncharacter: never in a caption, so tests across cells cannot match inside one.
constexpr QChar kCellComma = QChar(0xFDD0);

bool lineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

class Reader {
 public:
  Reader(QStringView text, QChar separator, CsvLines* lines) : text_(text), separator_(separator), lines_(lines) {}

  std::vector<CsvRow> read() {
    const qsizetype n = text_.size();
    for (qsizetype i = 0; i < n; ++i) {
      const QChar c = text_[i];
      if (!pending_) rowLine_ = line_;
      pending_ = true;
      if (c == separator_) {
        endCell();
      } else if (lineEnd(c)) {
        if (c == u'\r' && i + 1 < n && text_[i + 1] == u'\n') ++i;
        // An empty line holds no cell: it costs no row (a file of blank lines costs nothing).
        if (row_.isEmpty() && !cellStarted_) pending_ = false;
        else endRow();
        ++line_;
      } else if (c == u'"' && !cellStarted_ && i >= literalBefore_) {
        i = quotedCell(i);
      } else {
        if (c == u'"' && !cellStarted_) strayQuote();
        cell_ += c;
        cellStarted_ = true;
      }
    }
    if (pending_) endRow();
    return std::move(rows_);
  }

 private:
  // The cell opening with the quote at `open`: returns where its closing quote is, or reads
  // the quote as a character when no proper one comes. A search that gave up at `stop` is
  // not run again for quotes before it, so the reading stays linear in the text.
  qsizetype quotedCell(qsizetype open) {
    const qsizetype n = text_.size();
    QString value;
    int breaks = 0;
    for (qsizetype i = open + 1; i < n; ++i) {
      const QChar c = text_[i];
      if (c != u'"') {
        if (lineEnd(c) && !(c == u'\n' && text_[i - 1] == u'\r')) ++breaks;  // CR LF is one line end
        value += c;
      } else if (i + 1 < n && text_[i + 1] == u'"') {
        value += c;
        ++i;
      } else if (i + 1 == n || text_[i + 1] == separator_ || lineEnd(text_[i + 1])) {
        cell_ = value;
        cellStarted_ = true;
        line_ += breaks;
        return i;
      } else {
        return strayOpening(open, i);
      }
    }
    return strayOpening(open, n);
  }

  qsizetype strayOpening(qsizetype open, qsizetype stop) {
    literalBefore_ = stop;
    strayQuote();
    cell_ += u'"';
    cellStarted_ = true;
    return open;
  }

  void strayQuote() {
    if (lines_ && (lines_->strayQuoteLines.empty() || lines_->strayQuoteLines.back() != line_))
      lines_->strayQuoteLines.push_back(line_);
  }
  void endCell() {
    row_ << cell_;
    cell_.clear();
    cellStarted_ = false;
  }
  void endRow() {
    endCell();
    rows_.push_back(std::move(row_));
    if (lines_) lines_->rowLines.push_back(rowLine_);
    row_ = CsvRow();
    pending_ = false;
  }

  QStringView text_;
  QChar separator_;
  CsvLines* lines_;
  std::vector<CsvRow> rows_;
  CsvRow row_;
  QString cell_;
  bool cellStarted_ = false, pending_ = false;
  qsizetype literalBefore_ = 0;
  int line_ = 1, rowLine_ = 1;
};

}  // namespace

std::vector<CsvRow> readCsv(QStringView text, QChar separator, CsvLines* lines) {
  return Reader(text, separator, lines).read();
}

CsvDialect csvDialectOf(QStringView text) {
  CsvDialect d;
  qsizetype end = 0;
  while (end < text.size() && !lineEnd(text[end])) ++end;
  const QStringView first = text.left(end);
  if (first.startsWith(u"sep=", Qt::CaseInsensitive) && first.size() == 5) {
    d.separator = first[4];
    d.headerStart = end + (text.mid(end).startsWith(u"\r\n") ? 2 : end < text.size() ? 1 : 0);
    d.linesSkipped = 1;
    return d;
  }
  constexpr QChar kCandidates[] = {u',', u';', u'\t', u'|'};
  int counts[std::size(kCandidates)] = {};
  bool quoted = false;
  for (QChar c : first) {
    if (c == u'"') quoted = !quoted;
    for (std::size_t k = 0; k < std::size(kCandidates) && !quoted; ++k) counts[k] += c == kCandidates[k];
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < std::size(kCandidates); ++k)
    if (counts[k] > counts[best]) best = k;
  d.separator = kCandidates[best];
  return d;
}

QString cellText(const CsvRow& row) {
  QString out;
  for (qsizetype i = 0; i < row.size(); ++i) {
    if (i) out += u',';
    QString cell = row[i];
    out += cell.replace(u',', kCellComma);
  }
  return out;
}

CsvRow splitCellText(const QString& text) {
  CsvRow cells = text.split(u',');
  for (QString& cell : cells) cell.replace(kCellComma, u',');
  return cells;
}
