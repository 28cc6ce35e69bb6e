// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A block of lines ("Courier New") placed in its own label: fitted to the label less its
// margins (printing/BlockFit.h), then printed from the label's own rectangle. The list labels
// and the return-address labels place their blocks so.
#include "printing/BlockFit.h"
#include "printing/PrintSurface.h"

#include <QRectF>

// The block fitted to the label from `points`: the label less the text margins on every side,
// less a column for the grid the first column stands on.
FittedBlock fitBlockToLabel(const QStringList& lines, const QRectF& label, double points, int joinable = -1);

// Characters a line of that room holds at `points`.
qsizetype blockColumns(const QRectF& label, double points);

// The block in its own size, centred in the label's height, never above its top margin. The
// surface is set back to `sheetPoints` after a block of another size.
void printFittedBlock(PrintSurface& surface, const QRectF& label, const FittedBlock& block, double sheetPoints);
