// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window's frame goes in the room its screen offers (the screen less panels and docks):
// plain rectangle arithmetic, in the program's own pixels.
#include <QRect>

// A frame moved the least so that it lies wholly in the room; a frame larger than the room
// keeps its top-left corner in it, so its title bar stays reachable.
QRect keptInside(const QRect& frame, const QRect& room);

// A frame of this size centred over the parent's frame, then kept inside the room.
QRect centredOver(const QSize& frame, const QRect& parentFrame, const QRect& room);
