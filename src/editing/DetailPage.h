// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Contact Details" sheet of one contact: a fixed-pitch page with fixed columns,
// printed from the fields as they stand on screen.
#include "contacts/Contact.h"
#include "printing/JobResult.h"

#include <QDate>
#include <optional>

class Platform;
class PrintDevice;
class PrintSurface;

struct DetailPrintRequest {
  ContactFields fields;           // as on screen; the job trims them
  QString reportDate;          // today in the locale's short date form
  // The selected text of the focused text box, or nothing when the focus is not in one;
  // printed instead of the page when the user chooses Selection in the print dialog.
  std::optional<QString> selectedText;
  QString homeCountry = QStringLiteral("US");  // where the letter would be sent from
  // The contact's name prefix, suffix and organisation, which no box shows (an address book
  // file's; a contact file has none).
  QString namePrefix = {}, nameSuffix = {}, organisation = {};
};

// Today's date as the report shows it.
QString reportDate(const QDate& today);

// Prints one detail page (no page break, no end of document). Within the United States the
// address is street line and "City, ST  ZIP"; any other address is the lines of its country's
// block, and the Country line names the destination as the block does. The name carries its
// prefix and suffix, and the organisation stands on the line under it (a company's contact
// shows it as its name).
void printDetailPage(PrintSurface& surface, const Contact& trimmed, const QString& reportDate,
                     const QString& homeCountry = QStringLiteral("US"));

// The whole command: print dialog, then one page per copy or the selection. Cancelling
// the dialog prints nothing quietly; other failures show the printer message.
// Printed when something was sent to the printer.
JobResult printContactDetails(Platform& platform, PrintDevice& device, const DetailPrintRequest& request);
