// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Separated text as rows of cells, the way spreadsheet programs and address books write it
// (RFC 4180): a cell in double quotes may hold separators, doubled quotes and line breaks; a
// line ends at CR LF, LF or CR. The reader is lenient where exporters are sloppy: a quote
// inside an unquoted cell is kept as a character, and so is an opening quote that no proper
// closing quote (one followed by a separator or a line end) answers: such a quote never
// swallows the lines after it. An empty line is no row.
#include "exchange/TextLines.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

using CsvRow = QStringList;

// What the reader saw besides the cells: where each row starts and which lines held a
// quote it read as a character. Line numbers count from 1, every line end counting.
struct CsvLines {
  std::vector<int> rowLines;         // one per row returned
  std::vector<int> strayQuoteLines;  // ascending, each line once
};

// The rows of a text in memory.
std::vector<CsvRow> readCsv(QStringView text, QChar separator = u',', CsvLines* lines = nullptr);

// The rows of a file, one at a time: it holds the row being read and, for a quoted cell not
// yet closed, the lines up to 64 KB after its quote.
class CsvRowReader {
 public:
  CsvRowReader(LineSource& lines, QChar separator);
  // The next row and the line it starts on; false at the end.
  bool next(CsvRow& row, int& line);
  // The lines so far that held a quote read as a character, ascending.
  const std::vector<int>& strayQuoteLines() const { return strayQuoteLines_; }

 private:
  bool has(qsizetype i);  // pulls lines until text_ reaches i; false past the end
  int lineAt(qsizetype i) const;
  void dropRead();
  qsizetype quotedCell(qsizetype open);
  qsizetype strayOpening(qsizetype open, qsizetype stop);
  void strayQuote(qsizetype at);
  void endCell();

  LineSource& lines_;
  QChar separator_;
  QString text_;                                    // the lines not yet read through
  std::vector<std::pair<qsizetype, int>> starts_;   // where each of them starts, its number
  qsizetype at_ = 0, literalBefore_ = 0;
  CsvRow row_;
  QString cell_;
  bool cellStarted_ = false;
  std::vector<int> strayQuoteLines_;
};

// The separator a file uses, and where its header starts: a first line "sep=;" (as a
// spreadsheet writes it) names it and is no part of the data; else the header line's most
// frequent of ",", ";", tab and "|" outside quotes, "," when it holds none.
struct CsvDialect {
  QChar separator = u',';
  qsizetype headerStart = 0;  // characters before the header line
  int linesSkipped = 0;       // 1 when a "sep=" line came first
};
CsvDialect csvDialectOf(QStringView text);

// The row as one line of text with a comma between cells, for the tests that look for
// captions such as "Name,E-mail Address" across neighbouring cells. A comma inside a cell is
// shown as a character no test looks for, so it never reads as a cell boundary.
QString cellText(const CsvRow& row);
// The reverse of cellText for text cut out of it: split at every comma, the cells' own
// commas restored.
CsvRow splitCellText(const QString& text);
