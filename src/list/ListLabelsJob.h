// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print labels of the contact list: one label per listed contact, in list order, across then
// down the chosen sheet from its first label, each copy a document. A label holds its
// contact's address block: three lines within the United States, as many as the destination's
// post wants for mail abroad, each block placed in its own label and fitted to it
// (printing/BlockFit.h).
#include "printing/JobResult.h"
#include "printing/SheetCatalogue.h"
#include "printing/ShortenedLabels.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class ContactSource;
struct Contact;
class Platform;
class PrintDevice;

inline const QString kEmptyListMessage = QT_TRANSLATE_NOOP("Messages", "Empty list, no labels to print.");
inline const QString kEmptyListTitle = QT_TRANSLATE_NOOP("Messages", "No contacts found");

// "John Q Smith", "12 Oak St " (street 1, a blank, street 2), "Springfield, IL  62704".
std::array<QString, 3> listLabelLines(const Contact& contact);

// The label of a contact sent from `homeCountry`: the lines above from the United States to an
// address there, else every line of the destination's address block (contacts/AddressBlock.h).
QStringList listLabelBlock(const Contact& contact, const QString& homeCountry);

// Prints a label for each contact number (the list's entries in order), every value whole, the
// first on label `firstPosition` (from 1, across then down) of the first sheet; `warnings` gets
// every label shortened, by its contact's place in the list. An empty list is
// refused with its message; a record that cannot be read fails the job (the document is
// killed, the printer message shown); Cancel in the progress dialog kills the document and
// ends the job (refused).
JobResult printListLabels(Platform& platform, PrintDevice& device, const ContactSource& source,
                          const std::vector<int>& records,
                          const LabelSheet& sheet = sheetOrDefault(kDefaultLabelSheet, kDefaultLabelSheet),
                          const QString& homeCountry = QStringLiteral("US"), LabelWarnings* warnings = nullptr,
                          int firstPosition = 1);
