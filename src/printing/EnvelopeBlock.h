// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blocks of text on an envelope page: a recipient's block fitted into the address area, and
// the sender's return address in the top-left corner, smaller. Shared by the main window's
// envelope and the list's envelopes, so both put a return address in the same place.
#include <QRectF>
#include <QStringList>

class PrintSurface;

inline constexpr double kEnvelopeAddressPoints = 12;
inline constexpr double kEnvelopeReturnPoints = 9;

// Prints `lines` fitted into `room` (points from the page's top-left corner) from its
// top-left corner, `raisePt` higher, in Courier New of at most `points`.
void printEnvelopeBlock(PrintSurface& s, const QStringList& lines, const QRectF& room, double points,
                        double raisePt = 0);

// The return address on envelope `size` (1..7): 10 mm from the envelope's top and left edges,
// not bold; the envelope's top edge lies `envelopeTopPt` below the page's. It sets the font and
// the cursor: the job prints it last on a page, or sets them again.
void printReturnAddress(PrintSurface& s, const QStringList& lines, int size, double envelopeTopPt = 0);
