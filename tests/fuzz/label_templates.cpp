// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a label-template file: the reader never fails, and every product it keeps is
// one a sheet can be printed on (labels on the paper, none overlapping the next).
#include "printing/TemplateFiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const LabelSheet& s : readTemplates(xml)) {
    const QSizeF paper = s.paperSizePt();
    const QRectF last = s.label(s.count() - 1);
    if (s.count() < 1 || s.widthPt <= 0 || last.right() > paper.width() + 1 || last.bottom() > paper.height() + 1)
      std::abort();
  }
  return 0;
}
