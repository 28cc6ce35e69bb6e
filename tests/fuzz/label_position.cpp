// Any answer to the label position prompt: an accepted entry always names labels that lie on
// the 30-up sheet, and the margins it writes are those of its first label.
#include "core/Platform.h"
#include "printing/PrintDevice.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/LabelPositions.h"
#include "core/Text.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Says nothing and answers as Cancel does.
struct SilentPlatform : Platform {
  MsgResult messageBox(const QString&, int, const QString&) override { return MsgResult::OK; }
  QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
  QString openFileDialog(const FileDialogRequest&) override { return {}; }
  std::unique_ptr<PrintDevice> printDevice() override { return nullptr; }
  void printPreview(const std::function<void(PrintDevice&)>&, const PageDecorator&) override {}
  std::unique_ptr<Progress> progress(const QString&, int) override { return nullptr; }
  void beep() override {}
  void shellOpen(const QString&) override {}
  bool startProgram(const QString&, const QStringList&) override { return false; }
  QDate today() override { return QDate(2026, 1, 1); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  SilentPlatform platform;
  MainFormState s;
  labelmaker::Form_Load(s);
  if (labelmaker::chooseLabelStock(s, answer, platform) != labelmaker::PositionEntry::Accepted) return 0;
  const int start = text::toInt16(s.LabelPos);
  if (start < 1 || start > 30 || s.LabelCount < 1 || start + s.LabelCount - 1 > 30) std::abort();
  const auto m = labelMargins(start, MarginColumns::Ordinary);
  if (!m || s.txtLMLeftPad != QString::number(m->left) || s.txtLMToppad != QString::number(m->top)) std::abort();
  return 0;
}
