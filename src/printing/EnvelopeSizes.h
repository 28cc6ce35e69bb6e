// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope sizes of the size list, in list order, with the two margin pairs: the
// first is applied when a size is picked, the second when Envelope is clicked with a size
// already picked. Each size also has its paper (short side by long side, in inches) for
// jobs that print on the envelope itself; Custom has no size of its own and prints on a
// letter page, as the main window does.
#include <QRectF>
#include <QSizeF>
#include <QString>

struct EnvelopeSize {
  const char* text;
  int pickLeft, pickTop;
  int clickLeft, clickTop;
  double shortIn, longIn;
};

inline constexpr EnvelopeSize kEnvelopeSizes[7] = {
    {"#10 Standard Business envelope (4 1/8 in x 9 1/2 in)", 38, 33, 38, 33, 4.125, 9.5},
    {"#6 3/4 Small envelope (3 5/8 in x 6 1/2 in)", 23, 32, 28, 39, 3.625, 6.5},
    {"#A2 Invitation envelope (4 3/8 in x 5 3/4 in)", 20, 32, 24, 37, 4.375, 5.75},
    {"#A7 Announcement envelope (5 1/4 in x 7 1/4 in)", 28, 30, 34, 36, 5.25, 7.25},
    {"#A8 Std Greeting Card envelope (5.5 in x 8 1/8 in)", 30, 30, 36, 36, 5.5, 8.125},
    {"#A10 Lrg Greeting Card envelope (6 in x 9 1/2 in)", 36, 25, 44, 30, 6, 9.5},
    {"Custom (edit Left and Top margin boxes)", 30, 30, 36, 36, 8.5, 11},
};
inline constexpr int kEnvelopeSizeCount = int(std::size(kEnvelopeSizes));
static_assert(kEnvelopeSizeCount == 7, "the size list holds seven envelopes");

// Printers that take envelopes on the #10 paper size and need the address two lines higher.
inline constexpr const char* kSpecialPrinterModels[] = {"HP DeskJet 640C/642C/648C", "Officejet Pro"};

// True for the printer models that take envelopes on the #10 paper size, named in the
// printer's name (a driver name, exactly) or in the print queue's make and model (any case;
// "HP DeskJet 640C/642C/648C" stands for each of the three models). Queue names cannot hold
// the model names, so on this platform the make and model is what usually tells.
bool isSpecialPrinterModel(const QString& deviceName, const QString& makeAndModel = {});

// The paper number (printing/PrintSurface.h) of size 1..7, printed in landscape.
int envelopePaper(int size);

// On envelope `size` 1..7 in landscape, in points from its top-left corner: where the
// recipient's block goes (right of the middle, below it, clear of the bottom edge the post
// reads its barcode from) and where a return address goes (10 mm from the top and left edges,
// left of and above the recipient's block).
QRectF envelopeAddressArea(int size);
QRectF envelopeReturnArea(int size);
