// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's envelope controls: Envelope, the size list, Bold, and what Clear Form
// and Label stock do to them.
#include "WindowDriver.h"

// Before Envelope is chosen, the size list and Bold are both hidden.
TEST(EnvelopeWindow, EnvelopeShowsTheSizeListAndSelectsLandscape) {
  WindowDriver d;
  EXPECT_FALSE(d.shown("cboLMEnvelope"));
  EXPECT_FALSE(d.shown("chkBold"));
  d.click("optLMEnvelope");
  EXPECT_TRUE(d.checked("optLMEnvelope"));
  // Envelope switches the orientation to Landscape by itself.
  EXPECT_TRUE(d.checked("optLandscape"));
  EXPECT_FALSE(d.checked("optPortrait"));
  EXPECT_TRUE(d.shown("cboLMEnvelope"));
  EXPECT_FALSE(d.shown("chkBold"));  // only once a size is picked
  EXPECT_EQ(d.get<QComboBox>("cboLMEnvelope")->count(), 7);
  EXPECT_EQ(d.get<QComboBox>("cboLMEnvelope")->itemText(2), "#A2 Invitation envelope (4 3/8 in x 5 3/4 in)");
  // Until a size is picked, the margins stay at 2 and 3.
  EXPECT_EQ(d.text("txtLMLeftPad"), "2");
  EXPECT_EQ(d.text("txtLMToppad"), "3");
}

TEST(EnvelopeWindow, A2ThenLabelStockThenEnvelopeGivesTheSecondMargins) {
  WindowDriver d;
  d.click("optLMEnvelope");
  // Picking the list's third size sets the margins to 20 and 32 and shows Bold.
  d.pickEnvelopeSize(2);
  EXPECT_EQ(d.text("txtLMLeftPad"), "20");
  EXPECT_EQ(d.text("txtLMToppad"), "32");
  EXPECT_TRUE(d.shown("chkBold"));
  EXPECT_EQ(d.get<QLabel>("lblLMEnvSize")->text(), "#A2 Invitation envelope (4 3/8 in x 5 3/4 in)");

  // Label stock asks for a position, so the answer is queued first; it hides the envelope controls
  // and restores margins 2 and 3.
  d.fake.answerInput("1");
  d.click("optLMLabel");
  EXPECT_TRUE(d.checked("optLMLabel"));
  EXPECT_FALSE(d.shown("cboLMEnvelope"));
  EXPECT_FALSE(d.shown("chkBold"));
  EXPECT_EQ(d.text("txtLMLeftPad"), "2");
  EXPECT_EQ(d.text("txtLMToppad"), "3");

  // Back on Envelope the list keeps index 2, but the margins become 24 and 37 rather than 20 and
  // 32, and EnvSize reads 3.
  d.click("optLMEnvelope");
  EXPECT_EQ(d.get<QComboBox>("cboLMEnvelope")->currentIndex(), 2);
  EXPECT_EQ(d.text("txtLMLeftPad"), "24");
  EXPECT_EQ(d.text("txtLMToppad"), "37");
  EXPECT_EQ(d.window.state().EnvSize, 3);
  EXPECT_TRUE(d.checked("optLandscape"));
  // The size is still chosen, so Bold is back within reach, unchecked.
  EXPECT_TRUE(d.shown("chkBold"));
  EXPECT_FALSE(d.checked("chkBold"));
}

TEST(EnvelopeWindow, ClearFormAfterAnEnvelopeKeepsLandscape) {
  WindowDriver d;
  d.type("txtLMLine1", "John Smith");
  d.click("optLMEnvelope");
  d.pickEnvelopeSize(0);
  d.get<QCheckBox>("chkBold")->setChecked(true);
  // Clear Form empties the lines, unchecks both stock options, hides and clears Bold, resets
  // EnvSize to 0 and the margins to 2 and 3, but leaves Landscape.
  d.click("cmdLMClear");
  EXPECT_FALSE(d.shown("cboLMEnvelope"));
  EXPECT_FALSE(d.shown("chkBold"));
  EXPECT_FALSE(d.checked("chkBold"));
  EXPECT_FALSE(d.checked("optLMEnvelope"));
  EXPECT_FALSE(d.checked("optLMLabel"));
  EXPECT_TRUE(d.checked("optLandscape"));
  EXPECT_EQ(d.text("txtLMLeftPad"), "2");
  EXPECT_EQ(d.text("txtLMToppad"), "3");
  EXPECT_EQ(d.text("txtLMLine1"), "");
  EXPECT_EQ(d.window.state().EnvSize, 0);
}

TEST(EnvelopeWindow, PrintWithoutASizeBeepsAndAsksForOne) {
  WindowDriver d;
  d.type("txtLMLine1", "John Smith");
  d.click("optLMEnvelope");
  d.click("cmdLMStart");
  // The beep comes before the Envelope Size message, and nothing reaches the printer.
  EXPECT_EQ(d.fake.events, (QStringList{"beep", "message:Envelope Size"}));
  EXPECT_TRUE(d.fake.surface.documents().empty());
}

TEST(EnvelopeWindow, BoldCheckedPrintsBoldWithTheTopMarginOneLower) {
  WindowDriver d;
  d.type("txtLMLine1", "John Smith");
  d.type("txtLMLine2", "12 Main Street");
  d.click("optLMEnvelope");
  d.pickEnvelopeSize(3);  // #A7: 28 and 30
  d.get<QCheckBox>("chkBold")->setChecked(true);
  d.click("cmdLMStart");
  ASSERT_EQ(d.fake.surface.finishedDocuments(), 1) << d.fake.messageTitles().join(",").toStdString();
  // Each row is 1 + 29 plus the line number; 29 is #A7's top margin of 30 less one for Bold, and
  // 28 is its left margin.
  EXPECT_EQ(d.fake.surface.textAt(0, 0, 1 + 29 + 1, 28), "John Smith");
  EXPECT_EQ(d.fake.surface.textAt(0, 0, 1 + 29 + 2, 28), "12 Main Street");
  // The last line drawn carries the bold flag.
  EXPECT_TRUE(d.fake.surface.documents()[0].pages[0].lines.back().bold);
  EXPECT_TRUE(d.checked("chkBold"));  // an envelope keeps Bold as it was
}

TEST(EnvelopeWindow, PrintPreviewShowsTheEnvelopePage) {
  WindowDriver d;
  d.type("txtLMLine1", "John Smith");
  d.click("optLMEnvelope");
  d.pickEnvelopeSize(0);
  d.trigger("mnuFilePrintPreview");
  // The preview draws to its own surface in Landscape, and the printer surface stays empty.
  EXPECT_EQ(d.fake.previews, 1);
  const auto& docs = d.fake.previewSurface.documents();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].orientation, paper::Landscape);
  EXPECT_EQ(d.fake.previewSurface.textAt(0, 0, 1 + 33 + 1, 38), "John Smith");
  EXPECT_TRUE(d.fake.surface.documents().empty());  // nothing went to the printer
}

TEST(EnvelopeWindow, PositionPromptAppearsOverPortraitWithTheEnvelopeControlsGone) {
  WindowDriver d;
  d.click("optLMEnvelope");
  d.pickEnvelopeSize(1);
  d.get<QCheckBox>("chkBold")->setChecked(true);
  bool readyUnderPrompt = false;
  // While the position prompt is open, the window must already show Portrait, hidden envelope
  // controls, Bold cleared and margins 2 and 3.
  d.fake.onModal = [&](const QString& event) {
    if (event.startsWith("input:"))
      readyUnderPrompt = d.checked("optPortrait") && !d.shown("cboLMEnvelope") && !d.shown("chkBold") &&
                         !d.checked("chkBold") && d.text("txtLMLeftPad") == "2" && d.text("txtLMToppad") == "3";
  };
  d.fake.answerInput("5");
  d.click("optLMLabel");
  EXPECT_TRUE(readyUnderPrompt);
  // After the answer, position 5 sets the left margin to 35.
  EXPECT_EQ(d.text("txtLMLeftPad"), "35");
}
