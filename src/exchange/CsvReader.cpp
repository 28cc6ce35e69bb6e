// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CsvReader.h"

#include <algorithm>
#include <iterator>

namespace {

// A noncharacter: never in a caption, so tests across cells cannot match inside one.
constexpr QChar kCellComma = QChar(0xFDD0);

bool lineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// A quoted cell may hold line breaks, but no exporter writes one this long: an opening quote
// still unanswered after it is read as a character, so one stray quote never holds the rest
// of a file in memory.
constexpr qsizetype kLongestQuotedCell = 64 * 1024;

}  // namespace

CsvRowReader::CsvRowReader(LineSource& lines, QChar separator) : lines_(lines), separator_(separator) {}

bool CsvRowReader::has(qsizetype i) {
  while (i >= text_.size()) {
    TextLine line;
    if (!lines_.next(line)) return false;
    starts_.push_back({text_.size(), line.number});
    text_ += line.text;
    text_ += line.end;
  }
  return true;
}

int CsvRowReader::lineAt(qsizetype i) const {
  for (auto it = starts_.rbegin(); it != starts_.rend(); ++it)
    if (it->first <= i) return it->second;
  return starts_.empty() ? 1 : starts_.front().second;
}

void CsvRowReader::dropRead() {
  if (at_ == 0) return;
  text_.remove(0, at_);
  // Only the line the position is in and those after it are still wanted.
  std::vector<std::pair<qsizetype, int>> kept;
  for (const auto& [start, number] : starts_) {
    if (start <= at_) kept.clear();
    kept.push_back({std::max<qsizetype>(start - at_, 0), number});
  }
  starts_ = std::move(kept);
  literalBefore_ = std::max<qsizetype>(literalBefore_ - at_, 0);
  at_ = 0;
}

bool CsvRowReader::next(CsvRow& row, int& rowLine) {
  dropRead();
  row_.clear();
  cell_.clear();
  cellStarted_ = false;
  bool pending = false;
  for (;;) {
    if (!has(at_)) {
      if (!pending) return false;
      endCell();
      break;
    }
    const QChar c = text_[at_];
    if (!pending) rowLine = lineAt(at_);
    pending = true;
    if (c == separator_) {
      endCell();
      ++at_;
    } else if (lineEnd(c)) {
      at_ += c == u'\r' && at_ + 1 < text_.size() && text_[at_ + 1] == u'\n' ? 2 : 1;
      // An empty line holds no cell: it costs no row (a file of blank lines costs nothing).
      if (row_.isEmpty() && !cellStarted_) {
        pending = false;
        continue;
      }
      endCell();
      break;
    } else if (c == u'"' && !cellStarted_ && at_ >= literalBefore_) {
      at_ = quotedCell(at_) + 1;
    } else {
      if (c == u'"' && !cellStarted_) strayQuote(at_);
      cell_ += c;
      cellStarted_ = true;
      ++at_;
    }
  }
  row = std::move(row_);
  row_ = CsvRow();
  return true;
}

// The cell opening with the quote at `open`: returns where its closing quote is, or reads
// the quote as a character when no proper one comes. A search that gave up at `stop` is
// not run again for quotes before it, so the reading stays linear in the text.
qsizetype CsvRowReader::quotedCell(qsizetype open) {
  QString value;
  for (qsizetype i = open + 1;; ++i) {
    if (i - open > kLongestQuotedCell || !has(i)) return strayOpening(open, i);
    const QChar c = text_[i];
    if (c != u'"') {
      value += c;
    } else if (has(i + 1) && text_[i + 1] == u'"') {
      value += c;
      ++i;
    } else if (!has(i + 1) || text_[i + 1] == separator_ || lineEnd(text_[i + 1])) {
      cell_ = value;
      cellStarted_ = true;
      return i;
    } else {
      return strayOpening(open, i);
    }
  }
}

qsizetype CsvRowReader::strayOpening(qsizetype open, qsizetype stop) {
  literalBefore_ = stop;
  strayQuote(open);
  cell_ += u'"';
  cellStarted_ = true;
  return open;
}

void CsvRowReader::strayQuote(qsizetype at) {
  const int line = lineAt(at);
  if (strayQuoteLines_.empty() || strayQuoteLines_.back() != line) strayQuoteLines_.push_back(line);
}

void CsvRowReader::endCell() {
  row_ << cell_;
  cell_.clear();
  cellStarted_ = false;
}

std::vector<CsvRow> readCsv(QStringView text, QChar separator, CsvLines* lines) {
  StringLines source(text);
  CsvRowReader reader(source, separator);
  std::vector<CsvRow> rows;
  CsvRow row;
  int line = 0;
  while (reader.next(row, line)) {
    rows.push_back(std::move(row));
    if (lines) lines->rowLines.push_back(line);
  }
  if (lines) lines->strayQuoteLines = reader.strayQuoteLines();
  return rows;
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
