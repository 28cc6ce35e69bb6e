// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/RecordingSurface.h"

// Only the finished flag is counted. abortDocument sets killed and leaves finished alone, so a
// killed document counts only if it was finished first.
int RecordingSurface::finishedDocuments() const {
  int n = 0;
  for (const auto& d : documents_) n += d.finished ? 1 : 0;
  return n;
}

// Orientation and paper size are copied when the document begins, so a later change on the surface
// leaves earlier records as they were.
void RecordingSurface::beginDocument() {
  RecordedDocument doc;
  doc.orientation = orientation();
  doc.paperSize = paperSize();
  documents_.push_back(doc);
}

// startPage, drawLine and strokeFigure all use back(), so each needs a beginDocument before it,
// and a startPage before any line or figure.
void RecordingSurface::startPage(bool) { documents_.back().pages.emplace_back(); }

void RecordingSurface::drawLine(const PrintedLine& line) {
  documents_.back().pages.back().lines.push_back(line);
}

void RecordingSurface::strokeFigure(const QPainterPath& pathPt) {
  documents_.back().pages.back().figures.push_back(pathPt);
}

void RecordingSurface::finishDocument() { documents_.back().finished = true; }

void RecordingSurface::abortDocument() { documents_.back().killed = true; }

// An out-of-range document or page gives an empty list. Columns count from 1, so a run at column c
// starts at index c-1. A shorter string is padded with spaces, and a longer one is cut there so
// the run overwrites the rest. For example, "John" at 1 then "Smith" at 6 pads to "John " and
// gives "John Smith".
QStringList RecordingSurface::pageText(int document, int page) const {
  QStringList out;
  if (document < 0 || document >= int(documents_.size())) return out;
  const auto& pages = documents_[document].pages;
  if (page < 0 || page >= int(pages.size())) return out;
  for (const auto& line : pages[page].lines) {
    QString s;
    for (const auto& run : line.runs) {
      if (s.size() < run.column - 1) s = s.leftJustified(run.column - 1, u' ');
      s = s.left(run.column - 1) + run.text;
    }
    out << s;
  }
  return out;
}

// Only exact matches are found: the line's lineOnPage and a run's starting column. Text inside a
// run, or a column past its start, gives "".
QString RecordingSurface::textAt(int document, int page, int line, int column) const {
  if (document < 0 || document >= int(documents_.size())) return {};
  const auto& pages = documents_[document].pages;
  if (page < 0 || page >= int(pages.size())) return {};
  for (const auto& l : pages[page].lines)
    if (l.lineOnPage == line)
      for (const auto& run : l.runs)
        if (run.column == column) return run.text;
  return {};
}

QString RecordingSurface::dump() const {
  QString out;
  for (size_t d = 0; d < documents_.size(); ++d) {
    const auto& doc = documents_[d];
    // killed is shown in preference to finished. A document with neither flag is marked open.
    out += QString("document %1 (orientation %2, paper %3%4)\n")
               .arg(d)
               .arg(doc.orientation)
               .arg(doc.paperSize)
               .arg(doc.killed ? ", killed" : doc.finished ? "" : ", open");
    for (size_t p = 0; p < doc.pages.size(); ++p) {
      out += QString(" page %1\n").arg(p);
      for (const auto& l : doc.pages[p].lines) {
        out += QString("  %1 [%2 %3%4]").arg(l.lineOnPage, 3).arg(l.fontName).arg(l.fontSize).arg(
            l.bold ? " bold" : "");
        for (const auto& r : l.runs)
          out += QString(" @%1\"%2\"").arg(r.column).arg(r.text) + (r.fontSize > 0 ? QString("(%1 pt)").arg(r.fontSize) : "");
        out += "\n";
      }
    }
  }
  return out;
}
