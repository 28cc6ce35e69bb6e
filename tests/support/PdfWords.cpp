// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

QString runProgram(const QString& program, const QStringList& args, int* exitCode,
                   QString* standardError, const QByteArray& input) {
  // Gives up with exit code -1 if the program does not start within 10 s. Otherwise it sends any
  // input and closes the write channel, so a program reading stdin sees its end. It then waits up
  // to 60 s, and a crash reports -1.
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted(10000)) {
    if (exitCode) *exitCode = -1;
    return {};
  }
  if (!input.isEmpty()) p.write(input);
  p.closeWriteChannel();
  p.waitForFinished(60000);
  if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  if (standardError) *standardError = QString::fromUtf8(p.readAllStandardError());
  return QString::fromUtf8(p.readAllStandardOutput());
}

PdfContent readPdfWords(const QString& pdfPath) {
  PdfContent content;
  // "-" sends the bounding-box HTML to standard output.
  const QString html = runProgram("pdftotext", {"-bbox", pdfPath, "-"});
  static const QRegularExpression pageRe(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression wordRe(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  // Each page tag advances this 0-based index; word lines before the first page tag are ignored.
  int page = -1;
  for (const QString& line : html.split('\n')) {
    if (auto m = pageRe.match(line); m.hasMatch()) {
      ++page;
      content.pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    } else if (auto w = wordRe.match(line); w.hasMatch() && page >= 0) {
      QString t = w.captured(5);
      // Turns the HTML entities of the output back into characters.
      t.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
      content.words.push_back({page, w.captured(1).toDouble(), w.captured(2).toDouble(),
                               w.captured(3).toDouble(), w.captured(4).toDouble(), t});
    }
  }
  return content;
}

// Parses the whole file on every call and keeps the words in the order pdftotext lists them.
QStringList wordsOnPage(const QString& pdfPath, int page) {
  QStringList out;
  for (const PdfWord& w : readPdfWords(pdfPath).words)
    if (w.page == page) out << w.text;
  return out;
}
