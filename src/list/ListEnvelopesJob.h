// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print envelopes of the contact list: one envelope per listed contact, in list order, each
// on its own page of the envelope's size in landscape, the contact's address block fitted
// into the envelope's address area and, when asked, the return address in its top-left
// corner, smaller. A printer that takes envelopes on the #10 paper size gets that paper and
// the address two lines higher, as the main window's envelope does.
#include "printing/JobResult.h"

#include <QString>
#include <QStringList>
#include <vector>

class ContactSource;
class Platform;
class PrintDevice;

inline const QString kEmptyEnvelopeListMessage = "Empty list, no envelopes to print.";

struct ListEnvelopeRequest {
  int size = 1;               // 1..7, the main window's envelope sizes
  QStringList returnAddress;  // printed when not empty
  QString homeCountry = QStringLiteral("US");
};

// Prints an envelope for each record number. An empty list is refused with its message; a
// record that cannot be read fails the job; Cancel in the progress dialog kills the document.
JobResult printListEnvelopes(Platform& platform, PrintDevice& device, const ContactSource& source,
                             const std::vector<int>& records, const ListEnvelopeRequest& request);
