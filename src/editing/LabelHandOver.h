// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print Label of the Contact Information window: the contact's name and address become
// the main window's five typed lines, where the user prints them with the label prompt.
#include "contacts/ContactFields.h"

#include <QStringList>

struct LabelHandOver {
  std::array<QString, 5> lines;
  QStringList leftOut;  // lines of a long block that did not fit, to tell the user
};

// The five lines for the fields as they stand on screen, sent from `homeCountry`: within the
// United States name, street, second street and "City, ST  ZIP"; any other address is its
// country's block, joined where lines can share one to fit the five.
LabelHandOver labelHandOverFor(const ContactFields& fields, const QString& homeCountry);

// Within the United States.
std::array<QString, 5> labelLinesFor(const ContactFields& fields);

// What Print Label says when a line had to go.
QString leftOutMessage(const QStringList& leftOut);
inline const QString kLeftOutTitle = QT_TRANSLATE_NOOP("Messages", "Print Label");
