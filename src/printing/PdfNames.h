// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PDF file name the print dialog offers: new for every job, so a second print never
// silently replaces the first.
#include <QDate>
#include <QString>

// folder/stem-YYYY-MM-DD.pdf, or the first of stem-YYYY-MM-DD-2.pdf, -3, ... not yet taken.
QString nextPdfName(const QString& folder, const QString& stem, const QDate& day);
