// Any answer to the label position prompt: an accepted entry always names labels that lie on
// the 30-up sheet, and the margins it writes are those of its first label.
#include "printing/SilentPlatform.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/LabelPositions.h"
#include "core/Text.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  SilentPlatform platform;
  MainFormState s;
  labelmaker::Form_Load(s);
  if (labelmaker::chooseLabelStock(s, answer, platform) != labelmaker::PositionEntry::Accepted) return 0;
  const int start = s.LabelPos;
  if (start < 1 || start > 30 || s.LabelCount < 1 || start + s.LabelCount - 1 > 30) std::abort();
  const auto m = labelMargins(start, MarginColumns::Ordinary);
  if (!m || s.txtLMLeftPad != QString::number(m->left) || s.txtLMToppad != QString::number(m->top)) std::abort();
  return 0;
}
