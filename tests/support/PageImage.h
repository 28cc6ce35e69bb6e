// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a printed page looks like, read back from the PDF by rendering it (pdftoppm) and
// scanning it (zbarimg): the boxes of barcode symbols and the texts they decode to.
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

// Page 1-based; empty image when rendering failed.
QImage renderPdfPage(const QString& pdfPath, int page, int dpi);

// Bounding boxes, in points, of groups of tall dark bars (at least minBarHeightPt high):
// each group is one symbol. Text glyphs are too short to count.
std::vector<QRectF> symbolBoxes(const QImage& page, int dpi, double minBarHeightPt = 15);

// zbarimg's reading of an image ("CODE-128:text" per symbol found).
QStringList decodeSymbols(const QImage& image);

// The index of the rectangle that holds box with at most `slack` points overhanging, or -1.
int holdingRect(const std::vector<QRectF>& rects, const QRectF& box, double slack);
