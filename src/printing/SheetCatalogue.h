// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label products the program prints on: the built-in records (the common Letter and A4
// products, from their makers' published dimensions) and, when the system has them, the
// rectangular products of the shared label-template files. Adding a product is one record in
// SheetCatalogue.cpp.
#include "printing/LabelSheet.h"

#include <QStringList>
#include <vector>

// The built-in records, in catalogue order.
const std::vector<LabelSheet>& builtInSheets();

// Built-in records, then the template files' products whose names the built-ins do not
// already use (read once, on first use).
const std::vector<LabelSheet>& labelSheets();

// By name, letter case ignored; a built-in product is also found by its brand and name
// ("Avery 5160"). Null when unknown.
const LabelSheet* findSheet(const QString& name);

// The sheet named, or `fallback` when it is unknown (a setting from another machine).
const LabelSheet& sheetOrDefault(const QString& name, const QString& fallback);

// Up to `count` known names nearest to a mistyped one, nearest first.
QStringList closestSheetNames(const QString& name, int count = 3);

// "5160  Letter  30  66.7 x 25.4 mm  2.63 x 1.00 in  Address labels"
QString sheetSummary(const LabelSheet& sheet);

// "Avery 5160 Address labels: 2.63 x 1.00 in, 30 on a Letter sheet" (A4 products in mm).
QString sheetDetails(const LabelSheet& sheet);

// The sheet the user last chose in the main window (the settings), for every job that prints
// on label stock, the command line's included; before any choice, the sheet of the locale's
// paper (LocalPaper.h).
const LabelSheet& savedLabelSheet();
void saveLabelSheet(const QString& name);

inline const QString kDefaultLabelSheet = QStringLiteral("5160");
inline const QString kDefaultReturnSheet = QStringLiteral("5167");
