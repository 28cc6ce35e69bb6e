// SPDX-License-Identifier: GPL-3.0-or-later
// A window's frame in the room of its screen.
#include "app/WindowFit.h"

#include <gtest/gtest.h>

// Each expected corner is the frame centred on the parent, then pulled into the room: for "past
// the right and bottom", centring gives (1100+(500-722)/2, 700+(300-580)/2) = (989, 560), clamped
// to (1600-722, 1000-580) = (878, 420).
TEST(WindowFit, CentredOverTheParentThenMovedTheLeastOntoTheScreen) {
  const QRect room(0, 30, 1600, 970);  // a panel above
  const struct {
    const char* what;
    QSize frame;
    QRect parent;
    QPoint corner;
  } cases[] = {
      {"room around", {400, 300}, {500, 300, 600, 500}, {600, 400}},
      {"past the right and bottom", {722, 580}, {1100, 700, 500, 300}, {878, 420}},
      {"past the left and top", {722, 580}, {-200, -100, 400, 300}, {0, 30}},
      {"parent maximized", {720, 555}, room, {440, 237}},
      {"taller than the room: the title bar stays on screen", {500, 1200}, {0, 30, 800, 600}, {150, 30}},
  };
  for (const auto& c : cases) {
    // When the frame is taller than the room, the top edge wins: centring puts y at 30-300 = -270,
    // and the result is 30, the room's top.
    const QRect got = centredOver(c.frame, c.parent, room);
    EXPECT_EQ(got.topLeft(), c.corner) << c.what;
    EXPECT_EQ(got.size(), c.frame) << c.what;
  }
}

TEST(WindowFit, AFrameAlreadyOnScreenStaysWhereItIs) {
  const QRect room(0, 0, 1600, 1000);
  EXPECT_EQ(keptInside({100, 100, 400, 300}, room), QRect(100, 100, 400, 300));
  // Only the axis that overflows moves: x goes to 1600-400 = 1200 while y stays at 100.
  EXPECT_EQ(keptInside({1400, 100, 400, 300}, room).topLeft(), QPoint(1200, 100));  // grown past the edge
  EXPECT_EQ(keptInside({0, 0, 1600, 1000}, room), room);
}
