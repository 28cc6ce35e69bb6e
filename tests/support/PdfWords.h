// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word boxes of a PDF as poppler's pdftotext -bbox reads them, in points from the top-left
// corner of each page: what really landed on the paper, not the program's own arithmetic.
#include <QString>
#include <QStringList>
#include <vector>

struct PdfWord {
  int page = 0;  // 0-based
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  QString text;
};

struct PdfPage {
  double width = 0, height = 0;
};

struct PdfContent {
  std::vector<PdfPage> pages;
  std::vector<PdfWord> words;
};

// Empty content (no pages) when the file cannot be read.
PdfContent readPdfWords(const QString& pdfPath);

// The words of one page (0-based), in reading order.
QStringList wordsOnPage(const QString& pdfPath, int page);

// Runs a program and returns its standard output ("" on failure); exitCode receives the code.
QString runProgram(const QString& program, const QStringList& args, int* exitCode = nullptr,
                   QString* standardError = nullptr, const QByteArray& input = {});
