#include "exchange/CsvReader.h"

namespace {

// A noncharacter: never in a caption, so tests across cells cannot match inside one.
constexpr QChar kCellComma = QChar(0xFDD0);

class Reader {
 public:
  explicit Reader(QChar separator) : separator_(separator) {}

  std::vector<CsvRow> read(QStringView text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
      const QChar c = text[i];
      pending_ = true;
      if (inQuotes_) {
        if (c != u'"') {
          cell_ += c;
        } else if (i + 1 < n && text[i + 1] == u'"') {
          cell_ += c;
          ++i;
        } else {
          inQuotes_ = false;
        }
      } else if (c == separator_) {
        endCell();
      } else if (c == u'\r' || c == u'\n') {
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        endRow();
      } else if (c == u'"' && cell_.isEmpty() && !cellStarted_) {
        inQuotes_ = true;
        cellStarted_ = true;
      } else {
        cell_ += c;
        cellStarted_ = true;
      }
    }
    if (pending_) endRow();
    return std::move(rows_);
  }

 private:
  void endCell() {
    row_ << cell_;
    cell_.clear();
    cellStarted_ = false;
  }
  void endRow() {
    endCell();
    rows_.push_back(std::move(row_));
    row_ = CsvRow();
    pending_ = false;
  }

  QChar separator_;
  std::vector<CsvRow> rows_;
  CsvRow row_;
  QString cell_;
  bool inQuotes_ = false, cellStarted_ = false, pending_ = false;
};

}  // namespace

std::vector<CsvRow> readCsv(QStringView text, QChar separator) { return Reader(separator).read(text); }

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
