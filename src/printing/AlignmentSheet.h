// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alignment sheet: ruler crosses at known places and the outlines of a label sheet's
// labels, for seeing how far a printer moves and stretches what it prints. Printed to a
// printer it carries that printer's saved alignment, so a second sheet shows what is left.
#include "core/Platform.h"
#include "printing/JobResult.h"
#include "printing/LabelSheet.h"
#include "printing/PrintDevice.h"

#include <QCoreApplication>
#include <QPointF>
#include <vector>

// What the dialog (in the user's language) and the sheet (in English) say about reading it.
inline const char* const kAlignmentSheetHelp = QT_TRANSLATE_NOOP(
    "frmSettings",
    "Measure from the paper's left and top edges to the centre of each cross: it should lie exactly "
    "as far in as printed beside it. Subtract what it lies too far right or down from the offsets "
    "(add what it lies too far left or up) and print again until the crosses lie true and the outlines "
    "lie on the labels.");

// The crosses' centres, in points from the paper's top-left corner: an inch in from each
// corner, and the middle of the page.
std::vector<QPointF> alignmentCrosses(const LabelSheet& sheet);

// `heading` names the printer and its alignment.
JobResult printAlignmentSheet(Platform& platform, PrintDevice& device, const LabelSheet& sheet, const QString& heading);
