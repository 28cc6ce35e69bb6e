// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/ReturnAddressActions.h"

#include "core/Platform.h"
#include "labelmaker/ReturnAddressJob.h"
#include "printing/PrintFailure.h"

#include <QCoreApplication>

namespace labelmaker {

namespace {

void enterWaitingState(MainFormState& s) {
  s.cmdRetAddressVisible = true;
  s.cmdLMStartVisible = false;
  s.optLMLabelEnabled = false;
  s.optLMEnvelopeEnabled = false;
}

// What to load: the long-standing words for the 80-up sheet, the same said of any other.
void sayWhatToLoad(Platform& platform, const LabelSheet& sheet) {
  // The default return sheet keeps its fixed wording. Any other sheet's text is built from its
  // data: heights and widths go from points to inches with three significant digits, so a 36-point
  // height reads 0.5.
  if (sheet.name == kDefaultReturnSheet) {
    platform.messageBox(QT_TRANSLATE_NOOP("Messages", "Prints 80 return address labels on Avery 5167 [1/2 inch x 1 3/4 inch] labels"),
                        mb::Information, QT_TRANSLATE_NOOP("Messages", "Load printer with Avery 5167, 8167, or 18167 label stock"));
    return;
  }
  platform.messageBox(QCoreApplication::translate("Messages", "Prints %1 return address labels on %2 %3 [%4 inch x %5 inch] labels")
                          .arg(sheet.count())
                          .arg(sheet.brand, sheet.name)
                          .arg(sheet.heightPt / 72, 0, 'g', 3)
                          .arg(sheet.widthPt / 72, 0, 'g', 3),
                      mb::Information, QCoreApplication::translate("Messages", "Load printer with %1 %2 label stock").arg(sheet.brand, sheet.name));
}

// With lines 1 to 3 empty, offers the saved return address; a label holds three of its lines.
void offerSavedReturnAddress(MainFormState& s, Platform& platform) {
  if (s.returnAddress.isEmpty() || !s.lines[0].isEmpty() || !s.lines[1].isEmpty() || !s.lines[2].isEmpty()) return;
  const QString offer = QCoreApplication::translate("Messages", "Print the return address saved in Settings?\n\n%1").arg(s.returnAddress.join(u'\n'));
  if (platform.messageBox(offer, mb::YesNo | mb::Question, kSavedReturnAddressTitle) != MsgResult::Yes) return;
  for (int i = 0; i < 3; ++i) s.lines[size_t(i)] = s.returnAddress.value(i);
  // Saved lines beyond the third are not printed; they are named in the message, joined by spaces.
  if (s.returnAddress.size() > 3)
    platform.messageBox(QCoreApplication::translate("Messages", "A label holds three lines: the saved return "
                                                                "address's fourth line, \"%1\", is left off.")
                            .arg(s.returnAddress.mid(3).join(u' ')),
                        mb::Information, kSavedReturnAddressTitle);
}

}  // namespace

ReturnAddressRun cmdRetAddress_Click(MainFormState& s, Platform& platform, const LabelSheet& sheet,
                                     LabelWarnings* warnings) {
  ReturnAddressRun run;
  // Each pass is one round. It ends on a refusal, a failed or refused job, or any answer but Yes
  // to "another page".
  for (;;) {
    sayWhatToLoad(platform, sheet);
    offerSavedReturnAddress(s, platform);
    // Only a line without any character counts as empty; blanks are text here.
    if (s.lines[0].isEmpty() && s.lines[1].isEmpty() && s.lines[2].isEmpty()) {
      platform.beep();
      platform.messageBox(QT_TRANSLATE_NOOP("Messages", "Fill in Lines 1, 2, and 3, then press Print."), mb::Exclamation, QT_TRANSLATE_NOOP("Messages", "Instructions"));
      // The run is returned with its default Refused result and no sheets.
      enterWaitingState(s);
      return run;
    }
    if (!s.lines[3].isEmpty() || !s.lines[4].isEmpty()) {
      platform.beep();
      platform.messageBox(QT_TRANSLATE_NOOP("Messages", "Leave Lines 4 and 5 blank"), mb::Exclamation, QT_TRANSLATE_NOOP("Messages", "Small label can fit only 3 lines"));
      s.focusLine = 4;
      return run;
    }

    const auto device = platform.printDevice();
    PrintSurface& surface = device->surface();
    // The three lines are captured before the job, so every copy of this round prints the same
    // text.
    const std::array<QString, 3> lines{s.lines[0], s.lines[1], s.lines[2]};
    const JobResult round = runPrintJob(platform, surface, [&] {
      if (warnings) {
        // Said before anything prints, so that a strict job writes nothing; a round says it anew.
        warnings->shortened = returnaddress::shortenedLabels(lines, sheet);
        if (warnings->strict && !warnings->shortened.empty()) return JobResult::Refused;
      }
      surface.setFontName("Courier New");
      surface.setFontSize(returnaddress::kFontSize);
      // No "no printing to a file" flag: a PDF file is how a print is kept on this platform.
      const PrintDialogResult answer = device->showDialog(PrintDialogRequest{.documentName = "return-labels"});
      surface.setOrientation(paper::Portrait);
      // The copy count comes from the print dialog. Each copy is a whole sheet ended as its own
      // document, and each copy adds one to `sheets`.
      for (int copy = 1; copy <= answer.copies; ++copy) {
        s.chkBold = false;
        s.chkBoldVisible = false;
        returnaddress::printSheet(surface, lines, sheet);
        ++run.sheets;
      }
      return JobResult::Printed;
    });
    // A failed round marks the whole run Failed. A refused round returns and leaves the result of
    // earlier rounds, so after one printed round the run stays Printed.
    if (round == JobResult::Failed) run.result = JobResult::Failed;
    if (round != JobResult::Printed) return run;
    run.result = JobResult::Printed;

    s.cmdRetAddressVisible = false;
    s.cmdLMStartVisible = true;
    const MsgResult again = platform.messageBox(QT_TRANSLATE_NOOP("Messages", "Done!  Do you want to print another page of Return Address Labels?"),
                                                mb::YesNoCancel, QT_TRANSLATE_NOOP("Messages", "Completed"));
    if (again != MsgResult::Yes) {
      s.optLMLabelEnabled = true;
      s.optLMEnvelopeEnabled = true;
      return run;
    }
  }
}

}  // namespace labelmaker
