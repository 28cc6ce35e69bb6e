#pragma once
// Comma-separated text as rows of cells, the way spreadsheet programs and address books write
// it (RFC 4180): a cell in double quotes may hold commas, doubled quotes and line breaks; a
// line ends at CR LF, LF or CR. The reader is lenient where exporters are sloppy: a quote
// inside an unquoted cell is kept as a character, text after a closing quote joins the cell,
// and an unclosed quote runs to the end of the text.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

using CsvRow = QStringList;

std::vector<CsvRow> readCsv(QStringView text, QChar separator = u',');

// The row as one line of text with a comma between cells, for the tests that look for
// captions such as "Name,E-mail Address" across neighbouring cells. A comma inside a cell is
// shown as a character no test looks for, so it never reads as a cell boundary.
QString cellText(const CsvRow& row);
// The reverse of cellText for text cut out of it: split at every comma, the cells' own
// commas restored.
CsvRow splitCellText(const QString& text);
