// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope sizes of the size list, in list order, with the two margin pairs: the
// first is applied when a size is picked, the second when Envelope is clicked with a size
// already picked.
struct EnvelopeSize {
  const char* text;
  int pickLeft, pickTop;
  int clickLeft, clickTop;
};

inline constexpr EnvelopeSize kEnvelopeSizes[7] = {
    {"#10 Standard Business envelope (4 1/8 in x 9 1/2 in)", 38, 33, 38, 33},
    {"#6 3/4 Small envelope (3 5/8 in x 6 1/2 in)", 23, 32, 28, 39},
    {"#A2 Invitation envelope (4 3/8 in x 5 3/4 in)", 20, 32, 24, 37},
    {"#A7 Announcement envelope (5 1/4 in x 7 1/4 in)", 28, 30, 34, 36},
    {"#A8 Std Greeting Card envelope (5.5 in x 8 1/8 in)", 30, 30, 36, 36},
    {"#A10 Lrg Greeting Card envelope (6 in x 9 1/2 in)", 36, 25, 44, 30},
    {"Custom (edit Left and Top margin boxes)", 30, 30, 36, 36},
};

// Printers that take envelopes on the #10 paper size and need the address two lines higher.
inline constexpr const char* kSpecialPrinterModels[] = {"HP DeskJet 640C/642C/648C", "Officejet Pro"};
