// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ListMailing.h"

#include "core/Platform.h"
#include "printing/EnvelopeSizes.h"

#include <QCoreApplication>

namespace {

// A whole number from `low` to `high`, blanks around it allowed.
std::optional<int> numberWithin(const QString& answer, int low, int high) {
  bool ok = false;
  // A value that is not a whole number, such as "7a", fails toInt; with low 1, "0" is out of
  // range, as is anything above high.
  const int n = answer.trimmed().toInt(&ok);
  if (!ok || n < low || n > high) return std::nullopt;
  return n;
}

// Asks `prompt` until a number low..high is typed; nothing on Cancel (an empty answer).
std::optional<int> askNumber(Platform& platform, const QString& prompt, const QString& title, int high) {
  // Loops until a valid number or a blank answer; each wrong answer beeps, names the range and
  // asks again with "1" offered.
  for (;;) {
    const QString answer = platform.inputBox(prompt, title, "1");
    // A blank answer counts as Cancel, so an answer of only blanks cancels too.
    if (answer.trimmed().isEmpty()) return std::nullopt;
    if (const auto n = numberWithin(answer, 1, high)) return n;
    platform.beep();
    platform.messageBox(QCoreApplication::translate("Messages", "Enter a number between 1 and %1.").arg(high), mb::Information, title);
  }
}

}  // namespace

std::optional<std::vector<int>> recordsToPrint(Platform& platform, const std::vector<int>& listed,
                                               const std::vector<int>& selectedRows) {
  // No selection, or every row selected, prints the whole list without asking.
  if (selectedRows.empty() || selectedRows.size() == listed.size()) return listed;
  const QString text = QCoreApplication::translate("Messages",
                                                   "Print for the %1 selected contact(s) only?  Choose No to print "
                                                   "for all %2 listed contacts.")
                           .arg(selectedRows.size())
                           .arg(listed.size());
  switch (platform.messageBox(text, mb::YesNoCancel | mb::Question, kSelectedOrAllTitle)) {
    case MsgResult::Yes: {
      std::vector<int> records;
      // Rows outside the list are skipped, so the result can be shorter than the selection; each
      // kept row gives its listed record number.
      for (int row : selectedRows)
        if (row >= 0 && size_t(row) < listed.size()) records.push_back(listed[size_t(row)]);
      return records;
    }
    case MsgResult::No: return listed;
    // Cancel, or any other answer, prints nothing.
    default: return std::nullopt;
  }
}

// The same rule as the prompt: "7" on a sheet of 30 gives 7, while "31" or "0" gives nothing.
std::optional<int> readStartPosition(const QString& answer, int labels) { return numberWithin(answer, 1, labels); }

std::optional<int> askStartPosition(Platform& platform, int labels) {
  const QString prompt =
      QCoreApplication::translate("Messages",
                                  "Enter the label position [a number between 1 and %1] on which to print the first "
                                  "label.  Label 1 is the left-most label on the 1st row of the sheet.")
          .arg(labels);
  return askNumber(platform, prompt, kStartPositionTitle, labels);
}

std::optional<EnvelopeChoice> askEnvelopeChoice(Platform& platform, bool returnAddressSaved) {
  QString prompt = QCoreApplication::translate("Messages", "Enter the envelope size [a number between 1 and %1]:").arg(kEnvelopeSizeCount);
  // Each size is listed on its own line under the prompt, numbered from 1 as it is typed.
  for (int i = 0; i < kEnvelopeSizeCount; ++i)
    prompt += QStringLiteral("\n%1  %2").arg(i + 1).arg(QString::fromLatin1(kEnvelopeSizes[i].text));
  const auto size = askNumber(platform, prompt, kEnvelopeSizeTitle, kEnvelopeSizeCount);
  if (!size) return std::nullopt;
  EnvelopeChoice choice{*size};
  // With no saved return address the question is skipped and returnAddress stays false.
  if (!returnAddressSaved) return choice;
  const MsgResult answer =
      platform.messageBox(QT_TRANSLATE_NOOP("Messages", "Print the saved return address on each envelope?"), mb::YesNoCancel | mb::Question,
                          kReturnAddressTitle);
  // Cancel here drops the size already chosen too; No prints the envelopes without the return
  // address.
  if (answer == MsgResult::Cancel) return std::nullopt;
  choice.returnAddress = answer == MsgResult::Yes;
  return choice;
}
