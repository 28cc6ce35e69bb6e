// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/GridSurface.h"

#include "printing/FontMetrics.h"
#include "printing/LabelSheet.h"

#include <cmath>

// metrics_ must point at the default font's entry before any advance or line height is asked for.
GridSurface::GridSurface() : metrics_(&fontMetrics(fontName_)) {}

void GridSurface::setFontName(const QString& name) {
  if (name == fontName_) return;
  fontName_ = name;
  metrics_ = &fontMetrics(name);
}

double GridSurface::advancePt() const { return metrics_->advanceEm * fontSize_; }

double GridSurface::lineHeightPt() const { return metrics_->lineHeightEm * fontSize_; }

QSizeF GridSurface::pageSizePt(int paperSize, int orientation) {
  const QSizeF portrait = paperSizePt(paperSize);
  return orientation == paper::Landscape ? portrait.transposed() : portrait;
}

void GridSurface::setCurrentX(int twips) {
  // Twips are twentieths of a point, and negative values count as 0. With a 6 pt advance (10 pt
  // Courier New), 1440 twips is 72 pt, giving column 1 + 12 = 13.
  const double pt = std::max(0, twips) / 20.0;
  column_ = 1 + static_cast<int>(std::floor(pt / advancePt() + 1e-9));
}

void GridSurface::setCurrentY(int twips) {
  const double y = kPageOriginYPt + std::max(0, twips) / 20.0;
  // While a page is open and no new page waits, the move applies at once; otherwise pendingYPt_
  // keeps it for ensurePage to apply when the next page opens.
  if (pageOpen_ && !pendingNewPage_) {
    yPt_ = y;
  } else {
    pendingYPt_ = y;
  }
  // The line count is measured from the origin at the current line height, so lines printed after
  // the move are numbered from that point.
  lineOnPage_ = static_cast<int>(std::floor(std::max(0, twips) / 20.0 / lineHeightPt() + 1e-9));
}

void GridSurface::drawFigure(const QPainterPath& pathPt) {
  ensurePage();
  strokeFigure(pathPt);
}

void GridSurface::ensurePage() {
  if (!documentOpen_) {
    beginDocument();
    documentOpen_ = true;
    pageOpen_ = false;
  }
  // A page requested by newPage is opened only here, when something is actually printed; startPage
  // learns whether this is the document's first page.
  if (!pageOpen_ || pendingNewPage_) {
    startPage(!pageOpen_);
    pageOpen_ = true;
    pendingNewPage_ = false;
    yPt_ = pendingYPt_ >= 0 ? pendingYPt_ : kPageOriginYPt;
    // A pending CurrentY move keeps the line count it set; otherwise counting restarts at the top.
    if (pendingYPt_ < 0) lineOnPage_ = 0;
    pendingYPt_ = -1;
  }
}

void GridSurface::emitLine(std::vector<PrintedRun>& runs) {
  const double h = lineHeightPt();
  // A line that would cross the bottom of the paper goes to a new page by itself.
  if (yPt_ + h > pageSizePt().height() + 1e-6 && yPt_ > kPageOriginYPt + 1e-6) {
    startPage(false);
    yPt_ = kPageOriginYPt;
    lineOnPage_ = 0;
  }
  PrintedLine line;
  line.lineOnPage = ++lineOnPage_;
  line.yPt = yPt_;
  line.fontName = fontName_;
  line.fontSize = fontSize_;
  line.bold = bold_;
  line.runs = std::move(runs);
  // Clearing after the move leaves the caller's vector empty, ready for the next line's runs when
  // a Tab wraps.
  runs.clear();
  drawLine(line);
  yPt_ += h;
  column_ = 1;
}

void GridSurface::printLine(const PrintLine& items) {
  ensurePage();
  std::vector<PrintedRun> runs;
  const double adv = advancePt();
  int spaceStart = column_;
  for (const PrintItem& item : items) {
    switch (item.kind) {
      case PrintItem::Kind::Tab: {
        const int target = std::max(1, item.n);
        // A Tab to a column left of the cursor ends the current line, and the items go on at that
        // column on the next line.
        if (column_ > target) emitLine(runs);
        column_ = target;
        spaceStart = target;
        break;
      }
      case PrintItem::Kind::Spc:
        // Spc moves only the column; spaceStart stays put, so the next run still records where its
        // space began.
        if (item.n > 0) column_ += item.n;
        break;
      case PrintItem::Kind::Text:
        if (!item.text.isEmpty()) {
          const bool ownSize = item.points > 0 && item.points != fontSize_;
          runs.push_back({column_, columnXPt(column_, adv), item.text, columnXPt(spaceStart, adv),
                          ownSize ? item.points : 0});
          // A run in its own size takes columns in proportion: 10 characters at 8 pt on a 10 pt
          // line take ceil(8) = 8 columns.
          const double columns = double(item.text.size()) * (ownSize ? item.points / fontSize_ : 1);
          column_ += static_cast<int>(std::ceil(columns - 1e-9));
          spaceStart = column_;
        }
        break;
    }
  }
  // Every call prints at least one line, a blank one when no item had text.
  emitLine(runs);
}

void GridSurface::newPage() {
  // Pages are opened lazily, so a new page followed by the end of the document adds no sheet.
  if (documentOpen_ && pageOpen_) pendingNewPage_ = true;
}

void GridSurface::endDoc() {
  // The back end hears of the end only if something opened the document; the state is reset either
  // way, so the next print begins a new document.
  if (documentOpen_) finishDocument();
  resetDocument();
}

void GridSurface::killDoc() {
  if (documentOpen_) abortDocument();
  resetDocument();
}

void GridSurface::resetDocument() {
  // Font, size, boldness, paper and orientation survive; only the document, page and cursor state
  // go back to their start.
  documentOpen_ = pageOpen_ = pendingNewPage_ = false;
  pendingYPt_ = -1;
  column_ = 1;
  lineOnPage_ = 0;
}
