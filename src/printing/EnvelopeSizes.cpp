// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/EnvelopeSizes.h"

#include "printing/LabelSheet.h"
#include "printing/PrintSurface.h"

#include <algorithm>

namespace {

constexpr double kInch = 72;
// 10 mm in points: 10 / 25.4 × 72 ≈ 28.35 pt.
constexpr double kReturnMarginPt = 10 / 25.4 * kInch;
// The strip along the bottom edge that the post keeps free for its barcode.
constexpr double kBarcodeClearPt = 0.625 * kInch;
constexpr double kRightMarginPt = 0.375 * kInch;

// Paper sizes are kept short side by long side, so transposing gives the landscape width by
// height.
QSizeF landscapeSize(int size) { return paperSizePt(envelopePaper(size)).transposed(); }

}  // namespace

bool isSpecialPrinterModel(const QString& deviceName, const QString& makeAndModel) {
  for (const char* model : kSpecialPrinterModels) {
    const QString name = QString::fromLatin1(model);
    // The printer's name must hold the whole model string, in the same case.
    if (deviceName.contains(name, Qt::CaseSensitive)) return true;
    // "HP DeskJet 640C/642C/648C": the words before the last, then each model number.
    const qsizetype lastWord = name.lastIndexOf(' ') + 1;
    // For "Officejet Pro" this tries "Officejet Pro" alone; for the DeskJet entry it tries "HP
    // DeskJet 640C", "HP DeskJet 642C" and "HP DeskJet 648C", each in any case.
    for (const QString& number : name.mid(lastWord).split('/'))
      if (makeAndModel.contains(name.left(lastWord) + number, Qt::CaseInsensitive)) return true;
  }
  return false;
}

int envelopePaper(int size) {
  // Size 1 uses the #10 paper number and size 7 (Custom) a letter page; sizes 2 to 6 become
  // EnvelopeSizeBase plus the size, which paperSizePt turns back into that entry of
  // kEnvelopeSizes.
  if (size == 1) return paper::Envelope10;
  if (size == kEnvelopeSizeCount) return paper::Letter;
  return paper::EnvelopeSizeBase + std::clamp(size, 1, kEnvelopeSizeCount);
}

QRectF envelopeAddressArea(int size) {
  const QSizeF page = landscapeSize(size);
  const double width = page.width(), height = page.height();
  // For #10 (684 × 297 pt in landscape): left 273.6, top 133.65, width 684 − 27 − 273.6 = 383.4,
  // height 297 − 45 − 133.65 = 118.35.
  const double left = 0.4 * width, top = 0.45 * height;
  return {left, top, width - kRightMarginPt - left, height - kBarcodeClearPt - top};
}

QRectF envelopeReturnArea(int size) {
  const QRectF address = envelopeAddressArea(size);
  // The return area ends an eighth of an inch (9 pt) short of the address area's left and top
  // edges.
  const double gap = 0.125 * kInch;
  return {kReturnMarginPt, kReturnMarginPt, address.left() - gap - kReturnMarginPt,
          address.top() - gap - kReturnMarginPt};
}
