// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PageImage.h"

#include "support/PdfWords.h"

#include <QTemporaryDir>
#include <algorithm>
#include <numeric>

// Renders only the one page by passing it as both -f and -l. -singlefile makes pdftoppm write
// prefix.png with no page suffix. The PNG is loaded before the temporary folder is deleted on
// return, and is converted to 8-bit grayscale so callers can read one byte per pixel.
QImage renderPdfPage(const QString& pdfPath, int page, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath("page");
  int rc = -1;
  runProgram("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", "-f", QString::number(page), "-l",
                          QString::number(page), "-singlefile", pdfPath, prefix},
             &rc);
  // rc stays nonzero when the program failed or never started (runProgram then reports -1), giving
  // an empty image.
  if (rc != 0) return {};
  return QImage(prefix + ".png").convertToFormat(QImage::Format_Grayscale8);
}

namespace {

struct Run {
  int x, y0, y1;
};

// Path halving: each step points a node at its grandparent, keeping later lookups short.
int findRoot(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

}  // namespace

std::vector<QRectF> symbolBoxes(const QImage& page, int dpi, double minBarHeightPt) {
  // Converts points to pixels, truncating: 15 pt at 300 dpi gives 62 px.
  const int minRun = static_cast<int>(minBarHeightPt * dpi / 72.0);
  std::vector<Run> runs;
  for (int x = 0; x < page.width(); ++x) {
    int start = -1;
    // y runs one past the last row so a bar touching the bottom edge is still closed and recorded.
    for (int y = 0; y <= page.height(); ++y) {
      const bool dark = y < page.height() && page.constScanLine(y)[x] < 128;
      if (dark && start < 0) start = y;
      if (!dark && start >= 0) {
        if (y - start >= minRun) runs.push_back({x, start, y - 1});
        start = -1;
      }
    }
  }
  // Bars of one symbol lie side by side with gaps of a few modules and overlap vertically.
  const int maxGap = dpi / 12;  // 6 pt: wider than any space inside a symbol
  std::vector<int> parent(runs.size());
  std::iota(parent.begin(), parent.end(), 0);
  // Runs are in ascending x because they were gathered column by column, so the inner loop can
  // stop at the first run beyond maxGap. Runs that overlap vertically are joined into one group.
  for (size_t i = 0; i < runs.size(); ++i)
    for (size_t j = i + 1; j < runs.size() && runs[j].x - runs[i].x <= maxGap; ++j)
      if (runs[j].y0 <= runs[i].y1 && runs[i].y0 <= runs[j].y1)
        parent[findRoot(parent, int(j))] = findRoot(parent, int(i));
  // Each box is kept at its group's root index; used marks the roots that hold a box.
  std::vector<QRect> boxes(runs.size());
  std::vector<bool> used(runs.size(), false);
  for (size_t i = 0; i < runs.size(); ++i) {
    const int r = findRoot(parent, int(i));
    const QRect box(QPoint(runs[i].x, runs[i].y0), QPoint(runs[i].x, runs[i].y1));
    boxes[r] = used[r] ? boxes[r].united(box) : box;
    used[r] = true;
  }
  std::vector<QRectF> out;
  // Scales pixels to points; a one-column run has width 1 px.
  const double k = 72.0 / dpi;
  for (size_t i = 0; i < runs.size(); ++i)
    if (used[i])
      out.emplace_back(boxes[i].x() * k, boxes[i].y() * k, boxes[i].width() * k, boxes[i].height() * k);
  // Orders boxes top to bottom, then left to right.
  std::sort(out.begin(), out.end(), [](const QRectF& a, const QRectF& b) {
    return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
  });
  return out;
}

QStringList decodeSymbols(const QImage& image) {
  QTemporaryDir dir;
  const QString path = dir.filePath("scan.png");
  if (!image.save(path)) return {};
  // One symbol per output line; blank lines are dropped.
  QStringList out = runProgram("zbarimg", {"-q", "--nodbus", path}).split('\n', Qt::SkipEmptyParts);
  return out;
}

int holdingRect(const std::vector<QRectF>& rects, const QRectF& box, double slack) {
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].adjusted(-slack, -slack, slack, slack).contains(box)) return int(i);
  return -1;
}
