// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/TypedLabelJob.h"

#include "core/AppError.h"
#include "labelmaker/LabelMakerActions.h"
#include "core/Platform.h"
#include "core/Text.h"
#include "printing/Barcode.h"
#include "printing/EnvelopeBlock.h"
#include "printing/EnvelopeSizes.h"
#include "printing/FontMetrics.h"
#include "printing/BlockFit.h"
#include "labelmaker/LabelPositions.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"
#include "printing/RecordingSurface.h"

namespace labelmaker {

namespace {

const QString kCourier = "Courier New";
const QString& kBarcodeFont = kBarcodeFontName;

// Offset of the plain text under a barcode, by the label counter j.
int plainTextOffset(int j, bool centered) {
  switch (j % 3) {
    case 1: return centered ? 5 : 1;
    case 2: return centered ? 11 : 10;
    default: return centered ? 19 : 18;
  }
}

// Where the typed lines of the current position go: its margins (centre included) and, on a
// label sheet, its label and the size of the lines.
struct LineFrame {
  int centre = 0;
  QRectF label;  // empty on an envelope or a landscape page, which match no sheet
  double points = 10;
};

// Envelopes and landscape pages match no sheet; they centre lines where the first sheet's
// labels did, 15 columns right of the left margin.
constexpr int kOffSheetCentreColumns = 15;

LineFrame lineFrame(const MainFormState& s) {
  LineFrame f;
  const LabelSheet& sheet = chosenSheet(s);
  const int position = s.LabelPos;
  f.centre = kOffSheetCentreColumns;
  if (s.optLMEnvelope || !s.optPortrait) return f;
  if (const std::optional<LabelMargins> m = labelMargins(sheet, std::max(1, position), MarginColumns::Ordinary))
    f.centre = m->centre;
  if (s.optLMLabel && position >= 1 && position <= sheet.count()) {
    f.label = sheet.label(position - 1);
    f.points = typedLabelPoints(sheet);
  }
  return f;
}

// Twice what a landscape letter page shows across at 10 points: the rest of a longer typed
// line falls off the paper anyway, and laying it out for every label would take hours.
constexpr qsizetype kLongestShownLine = 256;

PrintLine typedLine(int column, const QString& typed, bool centered, const LineFrame& frame,
                    QStringList* shortened = nullptr) {
  const QString text = typed.left(kLongestShownLine);
  PrintLine line{PrintItem::tab(column)};
  if (!frame.label.isEmpty()) {
    const double advance = fontMetrics(kCourier).advanceEm * frame.points;
    const double right = frame.label.right() - kTextMarginRightPt;
    const int spaces = centered ? std::max(0, centringSpaces(text.size(), frame.centre)) : 0;
    // Trailing blanks print nothing, so they never make a line too long.
    if (columnXPt(column + spaces, advance) + double(text::rtrim(text).size()) * advance > right + 1e-9) {
      // A line too long for its label is fitted from the left margin, filling the label; the
      // other lines keep their places and their size.
      const FittedBlock fitted = fitLine(text, right - columnXPt(column, advance), frame.points);
      if (shortened) *shortened += fitted.shortened;
      line.push_back(PrintItem::str(fitted.lines.value(0), fitted.points));
      return line;
    }
  }
  if (centered) line.push_back(PrintItem::spc(centringSpaces(text.size(), frame.centre)));
  line.push_back(PrintItem::str(text));
  return line;
}

void blankLines(PrintSurface& surface, int count) {
  for (int i = 0; i < count; ++i) surface.blankLine();
}

// Sets LabelPos back to the start of the entered range and the margins to its label.
// False (after the message) when the range runs backwards.
bool rereadPositions(MainFormState& s, Platform& platform) {
  const PositionSplit split = splitPositionEntry(s.LabelRange, s.LabelEnd, chosenSheet(s).count());
  s.LabelEnd = split.labelEnd;
  if (split.startAfterEnd) {
    const EntryProblem p = startAfterEndProblem();
    platform.beep();
    platform.messageBox(p.text, p.icon, p.title);
    return false;
  }
  if (split.countKnown) s.LabelCount = static_cast<int16_t>(split.count);
  s.LabelPos = text::toInt16(split.labelPos);
  writeMarginsForPosition(s, s.LabelPos);
  return true;
}

// Orientation, paper and font of a copy pass, and whether the printer is one of the special
// envelope models.
bool setUpPass(MainFormState& s, PrintSurface& surface) {
  const bool envelope = s.optLMEnvelope;
  const bool barcode = s.BarcodeMode == 1;
  const LabelSheet& sheet = chosenSheet(s);
  const bool onSheet = !envelope && s.optPortrait;
  surface.setLabelSheet(onSheet ? &sheet : nullptr);
  if (onSheet) surface.setPaperSize(sheet.paperSize);
  if (s.optPortrait) {
    surface.setOrientation(paper::Portrait);
    if (barcode) {
      surface.setFontName(kBarcodeFont);
      surface.setFontSize(28);
    } else {
      surface.setFontSize(onSheet ? typedLabelPoints(sheet) : 10);
    }
  } else {
    surface.setOrientation(paper::Landscape);
    surface.setFontSize(12);
  }
  const bool special = isSpecialPrinterModel(surface.deviceName(), surface.printerModel());
  if (special) surface.setPaperSize(envelope ? paper::Envelope10 : onSheet ? sheet.paperSize : paper::Letter);

  surface.blankLine();
  if (barcode) {
    surface.setFontName(kBarcodeFont);
    surface.setFontSize(28);
  } else {
    surface.setFontName(kCourier);
  }
  if (envelope) {
    surface.setBold(s.chkBold);
  } else {
    surface.setBold(false);
    s.chkBold = false;
    s.chkBoldVisible = false;
  }
  return special;
}

// The plain text under a barcode. On a label sheet it is centred under its own symbol; on a
// landscape page, which matches no sheet, it keeps the offset its label counter gives.
PrintLine plainTextLine(const MainFormState& s, int L, int j) {
  const bool centered = s.optLMCenter;
  if (!s.optPortrait) return typedLine(L + plainTextOffset(j, centered), s.lines[1], centered, LineFrame{});
  const LabelSheet& sheet = chosenSheet(s);
  const int position = s.LabelPos;
  const int labelColumn = ((position - 1) % sheet.columns + sheet.columns) % sheet.columns;
  const barcode::SheetSymbol symbol =
      barcode::sheetSymbol(barcode::encodeCode128(s.lines[1]), sheet, labelColumn, centered, s.lines[1].size());
  return {PrintItem::tab(symbol.textColumn), PrintItem::str(s.lines[1])};
}

// Where the envelope's top edge lies on the page. In landscape on a letter page the size's
// margins put the address in the page's lower part: the envelope lies along the bottom edge.
// Custom prints on the page itself, and the special models take the envelope as the page.
double envelopeTopOnPage(const MainFormState& s, bool special) {
  if (special || s.optPortrait || s.EnvSize < 1 || s.EnvSize >= kEnvelopeSizeCount) return 0;
  return paperSizePt(paper::Letter).width() - kEnvelopeSizes[s.EnvSize - 1].shortIn * 72;
}

// One label (or the envelope): the typed lines at column L, or a barcode with its plain text.
// A label whose lines were shortened is added to `shortened`.
void printOneLabel(const MainFormState& s, PrintSurface& surface, int L, int j,
                   std::vector<ShortenedLabel>* shortened) {
  const bool centered = s.optLMCenter;
  LineFrame frame = lineFrame(s);
  if (s.BarcodeMode == 1) {
    // The barcode's lines are placed as symbols; the frame's margins are those of the barcode grid.
    const MarginColumns columns = centered ? MarginColumns::BarcodeCentered : MarginColumns::BarcodeLeftJustified;
    const auto m = labelMargins(chosenSheet(s), std::max(1, s.LabelPos), columns);
    frame = LineFrame{m ? m->centre : 0, {}, 10};
  }
  QStringList lost;
  surface.printLine(typedLine(L, s.lines[0], centered, frame, &lost));
  surface.printLine(typedLine(L, s.lines[1], centered, frame, &lost));
  if (s.BarcodeMode == 1) {
    // The plain text of the barcode, in ordinary type beneath it.
    surface.setFontName(kCourier);
    surface.setFontSize(10);
    surface.printLine(plainTextLine(s, L, j));
    surface.setFontName(kBarcodeFont);
    surface.setFontSize(28);
  } else {
    for (int i = 2; i < 5; ++i) surface.printLine(typedLine(L, s.lines[i], centered, frame, &lost));
  }
  if (shortened && !lost.isEmpty()) shortened->push_back({s.LabelPos, lost});
}

void copyPass(MainFormState& s, PrintSurface& surface, std::vector<ShortenedLabel>* shortened = nullptr) {
  const bool envelope = s.optLMEnvelope;
  if (envelope) s.LabelCount = 1;
  const bool special = setUpPass(s, surface);

  int L = text::toInt16(s.txtLMLeftPad);
  int T = text::toInt16(s.txtLMToppad);
  if (envelope) {
    if (s.chkBold) T -= 1;
    if (special) T -= 2;
  }
  blankLines(surface, T);

  for (int j = 1; j <= s.LabelCount; ++j) {
    printOneLabel(s, surface, L, j, shortened);
    if (envelope) {
      if (s.chkReturnAddress)
        printReturnAddress(surface, s.returnAddress, special ? 1 : s.EnvSize, envelopeTopOnPage(s, special));
      break;
    }
    // On to the next label of the same page: back to the top, down to its row.
    ++s.LabelPos;
    surface.setCurrentX(0);
    surface.setCurrentY(0);
    surface.blankLine();
    writeMarginsForPosition(s, s.LabelPos);
    L = text::toInt16(s.txtLMLeftPad);
    T = text::toInt16(s.txtLMToppad);
    blankLines(surface, T);
  }
  surface.endDoc();
}

// A barcode that cannot be encoded, or would be too narrow to scan where it lands, is
// refused before anything is printed. The job is laid out once on a recorder to see where
// each symbol goes.
bool barcodesPrintable(const MainFormState& s, Platform& platform, const QString& deviceName) {
  if (s.BarcodeMode != 1) return true;
  auto refuse = [&](const QString& text, const QString& title) {
    platform.beep();
    platform.messageBox(text, mb::Exclamation, title);
    return false;
  };
  if (!s.lines[1].isEmpty() && !barcode::encodeCode128(s.lines[1]).ok())
    return refuse("Line #2 holds a character a Code 128 barcode cannot carry.  Use letters, digits and the "
                  "usual signs only.",
                  "Barcode");
  const LabelSheet& sheet = chosenSheet(s);
  if (s.optPortrait && sheet.heightPt < fontMetrics(kBarcodeFont).lineHeightEm * 28 + fontMetrics(kCourier).lineHeightEm * 10)
    return refuse("The labels of sheet " + sheet.name + " are too small for a barcode and its text.  Choose a "
                  "sheet with taller labels.",
                  "Barcode");
  MainFormState trial = s;
  RecordingSurface layout(deviceName);
  layout.setFontName(kBarcodeFont);
  layout.setFontSize(28);
  try {
    copyPass(trial, layout);
  } catch (const AppError&) {
    return true;  // the job itself reports it, after the print dialog, as always
  }
  for (const RecordedDocument& doc : layout.documents()) {
    const QSizeF page = GridSurface::pageSizePt(doc.paperSize, doc.orientation);
    for (const RecordedPage& p : doc.pages)
      for (const PrintedLine& line : p.lines) {
        if (!isBarcodeFont(line.fontName)) continue;
        const double height = fontMetrics(line.fontName).lineHeightEm * line.fontSize;
        for (const PrintedRun& run : line.runs) {
          const barcode::Code128 symbol = barcode::encodeCode128(run.text);
          if (!symbol.ok() || !barcode::placeSymbol(symbol, run, line.yPt, height, page, &sheet).scannable)
            return refuse("Line #2 is too long for its barcode to fit on the label and still scan.  Shorten "
                          "Line #2 and press Print again.",
                          "Barcode too long");
        }
      }
  }
  return true;
}

// The labels the job shortens, laid out once on a recorder before anything prints.
std::vector<ShortenedLabel> shortenedTypedLabels(const MainFormState& s, const QString& deviceName) {
  MainFormState trial = s;
  RecordingSurface layout(deviceName);
  std::vector<ShortenedLabel> out;
  try {
    copyPass(trial, layout, &out);
  } catch (const AppError&) {
    // the job itself reports it, after the print dialog, as always
  }
  return out;
}

}  // namespace

int centringSpaces(qsizetype length, int centreColumns) {
  return static_cast<int>(text::roundHalfEven(centreColumns - static_cast<double>(length) / 2.0));
}

namespace {

// The checks of Print, in order; each refusal beeps and says why. True when all pass.
bool typedLinesPrintable(const MainFormState& s, Platform& platform) {
  auto refuse = [&](const QString& text, const QString& title) {
    platform.beep();
    platform.messageBox(text, mb::Exclamation, title);
    return false;
  };
  bool allEmpty = true;
  for (const QString& line : s.lines) allEmpty = allEmpty && line.isEmpty();
  if (allEmpty) return refuse("No information entered", "Missing Data");
  if (!s.optLMLabel && !s.optLMEnvelope) return refuse("Select Label stock or Envelope", "Media Selection");
  if (s.optLMEnvelope && s.EnvSize == 0)
    return refuse("Select Envelope size", "Envelope Size");
  if (s.optLMEnvelope && s.chkReturnAddress && s.returnAddress.isEmpty())
    return refuse(kNoReturnAddressMessage, kNoReturnAddressTitle);
  if (!s.optLMLeftjust && !s.optLMCenter) return refuse("Select Left-Justified or Centered", "Text Alignment");
  return true;
}

// Barcode mode takes text on Line #2 only; the window then shows the symbol it will print.
bool barcodeLinesAllowed(MainFormState& s, Platform& platform) {
  if (s.BarcodeMode != 1) return true;
  if (!s.lines[0].isEmpty() || !s.lines[2].isEmpty() || !s.lines[3].isEmpty() || !s.lines[4].isEmpty()) {
    platform.messageBox(QT_TRANSLATE_NOOP("Messages", "When printing a barcode, enter text only on Line #2.  All other Lines must remain blank."),
                        mb::Information, "Leave Lines 1,3,4,5 blank");
    return false;
  }
  if (!s.lines[1].isEmpty()) {
    s.lblBarcodeVisible = true;
    s.lblBarcode = s.lines[1];
  }
  return true;
}

}  // namespace

namespace {

QString documentNameOf(const MainFormState& s) {
  if (s.optLMEnvelope) return "envelope";
  return s.BarcodeMode == 1 ? "barcodes" : "labels";
}

}  // namespace

JobResult cmdLMStart_Click(MainFormState& s, Platform& platform, PrintDevice& device, LabelWarnings* warnings) {
  // Barcode checks come first, outside the printer error handling.
  if (!barcodeLinesAllowed(s, platform)) return JobResult::Refused;

  PrintSurface& surface = device.surface();
  return runPrintJob(platform, surface, [&] {
    if (!typedLinesPrintable(s, platform)) return JobResult::Refused;
    const bool positioned = s.optLMLabel && !s.lblLMPosition.isEmpty();
    if (positioned && !rereadPositions(s, platform)) return JobResult::Refused;
    if (!barcodesPrintable(s, platform, surface.deviceName())) return JobResult::Refused;
    if (warnings) {
      warnings->shortened = shortenedTypedLabels(s, surface.deviceName());
      if (warnings->strict && !warnings->shortened.empty()) return JobResult::Refused;
    }

    surface.setFontName(s.BarcodeMode == 1 ? kBarcodeFont : kCourier);
    surface.setFontSize(s.BarcodeMode == 1 ? 28 : 10);
    // No "no printing to a file" flag: a PDF file is how a print is kept on this platform.
    const PrintDialogResult answer = device.showDialog(PrintDialogRequest{.documentName = documentNameOf(s)});

    for (int copy = 1; copy <= answer.copies; ++copy) {
      if (positioned && !rereadPositions(s, platform)) return JobResult::Refused;
      copyPass(s, surface);
    }
    s.BarcodeMode = 0;
    return JobResult::Printed;
  });
}

}  // namespace labelmaker
