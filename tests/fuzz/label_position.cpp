// SPDX-License-Identifier: GPL-3.0-or-later
// Any answer to the label position prompt, on any built-in sheet (chosen by the first byte): an
// accepted entry always names labels that lie on the sheet, and the margins it writes are
// those of its first label.
#include "printing/SilentPlatform.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/LabelPositions.h"
#include "core/Text.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto& sheets = builtInSheets();
  const LabelSheet& sheet = sheets[data[0] % sheets.size()];
  const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  SilentPlatform platform;
  MainFormState s;
  labelmaker::Form_Load(s);
  labelmaker::chooseSheet(s, sheet.name);
  if (labelmaker::chooseLabelStock(s, answer, platform) != labelmaker::PositionEntry::Accepted) return 0;
  const int start = s.LabelPos;
  const int n = sheet.count();
  if (start < 1 || start > n || s.LabelCount < 1 || start + s.LabelCount - 1 > n) std::abort();
  const auto m = labelMargins(sheet, start, MarginColumns::Ordinary);
  if (!m || s.txtLMLeftPad != QString::number(m->left) || s.txtLMToppad != QString::number(m->top)) std::abort();
  return 0;
}
