// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/DetailPage.h"

#include "contacts/ContactAddress.h"
#include "core/Platform.h"
#include "core/ShownDates.h"
#include "core/Text.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"

namespace {

const QString kCourier = "Courier New";
// The 70-underscore rule opens and closes the page at column 8.
const QString kRule = QString(70, u'_');

// Blank lines at a font size.
void blanks(PrintSurface& s, int count) {
  for (int i = 0; i < count; ++i) s.blankLine();
}

void line(PrintSurface& s, std::initializer_list<PrintItem> items) { s.printLine(PrintLine(items)); }

PrintItem tab(int column) { return PrintItem::tab(column); }
PrintItem str(const QString& t) { return PrintItem::str(t); }

// The five lines between the name's blank line and the Country line: a block of up to three
// address lines keeps the page's spacing (a blank between lines), a longer one is printed line
// after line, and a sixth line or more shares the fifth.
std::array<QString, 5> addressRows(const QStringList& address) {
  std::array<QString, 5> rows;
  if (address.size() <= 3) {
    // Lines go to rows 0, 2 and 4, leaving blanks between them. Two lines fill rows 0 and 2, and
    // rows 1, 3 and 4 stay empty.
    for (qsizetype i = 0; i < address.size(); ++i) rows[size_t(2 * i)] = address[i];
    return rows;
  }
  for (qsizetype i = 0; i < 4; ++i) rows[size_t(i)] = address[i];
  rows[4] = address.mid(4).join(", ");
  return rows;
}

}  // namespace

QString reportDate(const QDate& today) { return shown::localeDate(today); }

void printDetailPage(PrintSurface& s, const Contact& c, const QString& date, const QString& homeCountry) {
  const ContactFields& f = c.fields;
  QString name = f[FName] + " " + f[MiddleInit] + " " + f[LName];
  const QString organisation = c.organisation.simplified();
  const bool parts = !c.namePrefix.trimmed().isEmpty() || !c.nameSuffix.trimmed().isEmpty() || !organisation.isEmpty();
  // The name is rebuilt only when a prefix, suffix or organisation exists. Otherwise the plain
  // three-part name stands.
  if (parts) name = postal::namesOnlyOrganisation(c) ? organisation : postal::nameLineOf(c, name);
  const postal::PostalAddress address = postal::postalAddressOf(f, {name});
  std::optional<postal::AddressBlock> foreign;
  // An empty foreign selects the United States layout below.
  if (!postal::withinUnitedStates(address, homeCountry)) foreign = postal::addressBlock(address, homeCountry);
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
  line(s, {tab(8), str(name)});
  // Either the organisation or a blank takes this one line, so the lines below stay in place. A
  // company contact whose name already is the organisation does not print it twice.
  if (organisation.isEmpty() || name == organisation) blanks(s, 1);
  else line(s, {tab(8), str(organisation)});
  QString country = f[Country];
  // Street, blank, city line and two blanks make five lines, the same as the five rows of
  // addressRows, so the Country line falls at the same height either way.
  if (!foreign) {
    line(s, {tab(8), str(f[FStreet] + "  " + f[SStreet])});
    blanks(s, 1);
    line(s, {tab(8), str(f[City] + ", " + f[State] + "  " + f[Zip])});
    blanks(s, 2);
  } else {
    for (const QString& row : addressRows(foreign->texts(postal::AddressBlock::Kind::Address)))
      if (row.isEmpty()) blanks(s, 1);
      else line(s, {tab(8), str(row)});
    // An empty country line from the block keeps the typed Country field.
    if (!foreign->countryLine().isEmpty()) country = foreign->countryLine();
  }
  line(s, {tab(8), str("Country:"), tab(18), str(country), tab(40), str("Birthdate:"), tab(52), str(shown::birthdateShown(f[Birthdate]))});
  blanks(s, 2);
  line(s, {tab(8), str("Home Phone:"), tab(21), str(f[HPhone]), tab(37), str("Cell:"), tab(44), str(f[CPhone]),
           tab(60), str("Work:"), tab(67), str(f[WPhone])});
  blanks(s, 2);
  line(s, {tab(8), str("Email Address:"), tab(24), str(f[Email])});
  blanks(s, 2);
  // The category is split at 61 characters: characters 1 to 61 here, 62 to 80 below. text::mid
  // clamps, so a shorter category leaves the second line empty.
  line(s, {tab(8), str("Category:"), tab(19), str(text::mid(f[Category], 1, 61))});
  line(s, {tab(19), str(text::mid(f[Category], 62, 19))});
  blanks(s, 2);
  line(s, {tab(8), str("Notes:"), tab(16), str(text::mid(f[Notes], 1, 61))});
  line(s, {tab(16), str(text::mid(f[Notes], 62, 19))});
  blanks(s, 2);
  line(s, {tab(8), str(kRule)});
}

JobResult printContactDetails(Platform& platform, PrintDevice& device, const DetailPrintRequest& request) {
  Contact contact;
  // The page prints the trimmed fields, not the raw screen text.
  contact.fields = trimmedFields(request.fields);
  contact.namePrefix = request.namePrefix;
  contact.nameSuffix = request.nameSuffix;
  contact.organisation = request.organisation;
  PrintSurface& surface = device.surface();
  return runPrintJob(
      platform, surface,
      [&] {
        // The font and orientation are set before the dialog opens. The selection path sets the
        // font again before it prints.
        surface.setFontName(kCourier);
        surface.setFontSize(12);
        surface.setOrientation(paper::Portrait);
        const PrintDialogResult answer = device.showDialog(PrintDialogRequest{.documentName = "details"});
        if (answer.selection) {
          // Choosing Selection with no text box focused prints nothing and reports Refused.
          if (!request.selectedText) return JobResult::Refused;
          surface.setFontName(kCourier);
          surface.setFontSize(12);
          surface.blankLine();
          surface.printLine({PrintItem::str(*request.selectedText)});
          surface.newPage();
          surface.endDoc();
          return JobResult::Printed;
        }
        // A copy count of 0 prints no page. The document is still ended, and the result is
        // Refused.
        for (int copy = 1; copy <= answer.copies; ++copy) {
          printDetailPage(surface, contact, request.reportDate, request.homeCountry);
          surface.newPage();
        }
        surface.endDoc();
        return answer.copies > 0 ? JobResult::Printed : JobResult::Refused;
      },
      "Printer error.");
}
