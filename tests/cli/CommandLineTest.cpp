// SPDX-License-Identifier: GPL-3.0-or-later
// The program run from a script: the labels command prints the same job as the window,
// without a display, and says why it refuses.
#include "support/CommandTest.h"
#include "support/ProjectVersion.h"

#include <QFile>

using CommandLine = CommandTest;

TEST_F(CommandLine, LabelsCommandWritesThePdf) {
  run({"labels", "--positions", "5", "--copies", "2", "--pdf", pdf, "Ann Lee", "4 Elm Rd"});
  ASSERT_EQ(code, 0);
  const PdfContent content = readPdfWords(pdf);
  ASSERT_EQ(content.pages.size(), 2u);  // two copies, each on a page of its own, one file
  int ann = 0;
  for (const PdfWord& w : content.words) {
    if (w.text != "Ann") continue;
    ++ann;
    // Position 5: middle label of row 2 (2 15/16 in from the left, 1 1/2 in from the top).
    EXPECT_GT(w.xMin, 2.9375 * 72);
    EXPECT_LT(w.xMax, (2.9375 + 2.625) * 72);
    EXPECT_GT(w.yMin, 1.5 * 72);
    EXPECT_LT(w.yMax, 2.5 * 72);
  }
  EXPECT_EQ(ann, 2);
}

TEST_F(CommandLine, RefusedPositionExitsTwoWithTheMessage) {
  run({"labels", "--positions", "31", "--pdf", dir.filePath("x.pdf"), "Ann"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Maximum is 30: Label position cannot exceed 30")) << err.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));

  run({"labels", "--positions", "3", "--pdf", dir.filePath("y.pdf")});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(err.contains("Missing Data: No information entered")) << err.toStdString();
}

TEST_F(CommandLine, HelpAndUnknownCommands) {
  EXPECT_TRUE(run({"--help"}).contains("zentrova labels"));
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(run({"labels", "--help"}).contains("--positions"));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(run({"--version"}), "zentrova " + projectVersion() + "\n");
  EXPECT_EQ(code, 0);
  run({"frobnicate"});
  EXPECT_EQ(code, 2);
  run({"labels", "--positions"});
  EXPECT_EQ(code, 2);
}
