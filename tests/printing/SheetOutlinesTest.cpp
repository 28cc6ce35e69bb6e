// SPDX-License-Identifier: GPL-3.0-or-later
// The label outlines the preview draws, and the labels it flags because text runs past them.
#include "printing/RecordingSurface.h"
#include "printing/SheetCatalogue.h"
#include "printing/SheetOutlines.h"

#include <gtest/gtest.h>

TEST(SheetOutlines, LabelsWhoseTextRunsPastTheirEdgeAreNamedPerPage) {
  RecordingSurface job;
  job.setFontName("Courier New");
  job.setFontSize(10);
  for (int i = 0; i < 3; ++i) job.blankLine();
  // Label 1 (column 2): 30 characters stay inside; label 2 (column 35): 31 do not.
  job.printLine({PrintItem::tab(2), PrintItem::str(QString(30, u'a')), PrintItem::tab(35),
                 PrintItem::str(QString(31, u'b'))});
  job.newPage();
  job.printLine({PrintItem::tab(68), PrintItem::str("fits")});
  job.endDoc();
  const auto overrun = overrunLabels(job, *findSheet("5160"));
  ASSERT_EQ(overrun.size(), 2u);
  EXPECT_EQ(overrun[0], std::set<int>{1});
  EXPECT_TRUE(overrun[1].empty());
}
