// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/DetailPage.h"

#include "core/Platform.h"
#include "core/ShownDates.h"
#include "core/Text.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"

namespace {

const QString kCourier = "Courier New";
const QString kRule = QString(70, u'_');

// Blank lines at a font size.
void blanks(PrintSurface& s, int count) {
  for (int i = 0; i < count; ++i) s.blankLine();
}

void line(PrintSurface& s, std::initializer_list<PrintItem> items) { s.printLine(PrintLine(items)); }

PrintItem tab(int column) { return PrintItem::tab(column); }
PrintItem str(const QString& t) { return PrintItem::str(t); }

}  // namespace

QString reportDate(const QDate& today) { return shown::localeDate(today); }

void printDetailPage(PrintSurface& s, const ContactFields& f, const QString& date) {
  s.setFontSize(12);
  blanks(s, 3);
  s.setFontSize(16);
  line(s, {tab(22), str("Zentrova")});
  blanks(s, 1);
  s.setFontSize(14);
  line(s, {tab(27), str("Contact Details")});
  blanks(s, 3);
  s.setFontSize(10);
  line(s, {tab(35), str("Date of report:"), tab(51), str(date)});
  s.setFontSize(12);
  blanks(s, 1);
  line(s, {tab(8), str(kRule)});
  blanks(s, 2);
  line(s, {tab(8), str(f[FName] + " " + f[MiddleInit] + " " + f[LName])});
  blanks(s, 1);
  line(s, {tab(8), str(f[FStreet] + "  " + f[SStreet])});
  blanks(s, 1);
  line(s, {tab(8), str(f[City] + ", " + f[State] + "  " + f[Zip])});
  blanks(s, 2);
  line(s, {tab(8), str("Country:"), tab(18), str(f[Country]), tab(40), str("Birthdate:"), tab(52), str(shown::birthdateShown(f[Birthdate]))});
  blanks(s, 2);
  line(s, {tab(8), str("Home Phone:"), tab(21), str(f[HPhone]), tab(37), str("Cell:"), tab(44), str(f[CPhone]),
           tab(60), str("Work:"), tab(67), str(f[WPhone])});
  blanks(s, 2);
  line(s, {tab(8), str("Email Address:"), tab(24), str(f[Email])});
  blanks(s, 2);
  line(s, {tab(8), str("Category:"), tab(19), str(text::mid(f[Category], 1, 61))});
  line(s, {tab(19), str(text::mid(f[Category], 62, 19))});
  blanks(s, 2);
  line(s, {tab(8), str("Notes:"), tab(16), str(text::mid(f[Notes], 1, 61))});
  line(s, {tab(16), str(text::mid(f[Notes], 62, 19))});
  blanks(s, 2);
  line(s, {tab(8), str(kRule)});
}

JobResult printContactDetails(Platform& platform, PrintDevice& device, const DetailPrintRequest& request) {
  const ContactFields fields = trimmedFields(request.fields);
  PrintSurface& surface = device.surface();
  return runPrintJob(
      platform, surface,
      [&] {
        surface.setFontName(kCourier);
        surface.setFontSize(12);
        surface.setOrientation(paper::Portrait);
        const PrintDialogResult answer = device.showDialog(PrintDialogRequest{.documentName = "details"});
        if (answer.selection) {
          if (!request.selectedText) return JobResult::Refused;
          surface.setFontName(kCourier);
          surface.setFontSize(12);
          surface.blankLine();
          surface.printLine({PrintItem::str(*request.selectedText)});
          surface.newPage();
          surface.endDoc();
          return JobResult::Printed;
        }
        for (int copy = 1; copy <= answer.copies; ++copy) {
          printDetailPage(surface, fields, request.reportDate);
          surface.newPage();
        }
        surface.endDoc();
        return answer.copies > 0 ? JobResult::Printed : JobResult::Refused;
      },
      "Printer error.");
}
