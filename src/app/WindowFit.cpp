// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowFit.h"

#include <algorithm>

QRect keptInside(const QRect& frame, const QRect& room) {
  QRect out = frame;
  // The upper bound is the last left edge at which the frame still fits; for a frame wider than
  // the room it falls below room.left(), so max() lifts it. Room 0 wide 1000, frame 1200 wide:
  // bound max(0, -200) = 0.
  out.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.left() + room.width() - frame.width())));
  out.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.top() + room.height() - frame.height())));
  return out;
}

QRect centredOver(const QSize& frame, const QRect& parentFrame, const QRect& room) {
  // Integer halves: the same offsets whichever way round the sizes differ.
  const QPoint corner(parentFrame.left() + (parentFrame.width() - frame.width()) / 2,
                      parentFrame.top() + (parentFrame.height() - frame.height()) / 2);
  // The centred frame may overhang the room's edge; keptInside moves it back.
  return keptInside(QRect(corner, frame), room);
}
