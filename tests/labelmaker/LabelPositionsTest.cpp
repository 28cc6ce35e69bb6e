// SPDX-License-Identifier: GPL-3.0-or-later
// The label position prompt of Label stock: cleaning, checks in order, and the margins the
// label position table writes.
#include "labelmaker/LabelMakerActions.h"
#include "printing/SheetCatalogue.h"
#include "labelmaker/LabelPositions.h"
#include "support/FakePlatform.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Loads the form, queues every answer on the fake in the given order, then runs the label-stock
// command once. Each input prompt the command shows takes the next queued answer, so a second
// answer is only used when the first is refused and the prompt comes back.
struct PromptRun {
  MainFormState s;
  FakePlatform fake;
  explicit PromptRun(std::initializer_list<QString> answers) {
    labelmaker::Form_Load(s);
    for (const QString& a : answers) fake.answerInput(a);
    labelmaker::selectLabelStock(s, fake);
  }
};

}  // namespace

// "4-9" covers 9 - 4 + 1 = 6 positions. The margins are those of the first position, 4. That
// position opens the second row, so it has the first column's left margin of 2 and a top margin of
// 10 instead of 3.
TEST(LabelPositions, RangeFourToNineStartsRowTwoWithSixLabels) {
  PromptRun run({"4-9"});
  EXPECT_TRUE(run.s.optLMLabel);
  EXPECT_EQ(run.s.LabelCount, 6);
  EXPECT_EQ(run.s.txtLMLeftPad, "2");
  EXPECT_EQ(run.s.txtLMToppad, "10");
  EXPECT_EQ(run.s.lblLMPosition, "Label Position 4-9");
  EXPECT_TRUE(run.s.lblLMPositionVisible);
  EXPECT_TRUE(run.fake.messages.empty());
  // An accepted entry is asked for exactly once, and no message is shown.
  ASSERT_EQ(run.fake.inputs.size(), 1u);
  EXPECT_EQ(run.fake.inputs[0].title, "Label position reading L to R");
  EXPECT_EQ(run.fake.inputs[0].defaultAnswer, "1");
  EXPECT_TRUE(run.fake.inputs[0].prompt.startsWith("Enter the label position [a number between 1 and 30]"));
}

// Each case gives the count and the margins of the entry's first position. Ranges count
// inclusively, so "15-18" gives 4 and "1-30" gives 30, and a single position counts 1. The left
// margins 2, 35 and 68 belong to positions 1, 2 and 12, which lie in different columns.
TEST(LabelPositions, TableMarginsForRangesAndSinglePositions) {
  struct Case { QString entry; int count; QString left, top; };
  const Case cases[] = {{"15-18", 4, "68", "30"}, {"1-30", 30, "2", "3"}, {"25-30", 6, "2", "56"},
                        {"12", 1, "68", "23"},   {"28", 1, "2", "63"},   {"2", 1, "35", "3"}};
  for (const Case& c : cases) {
    PromptRun run({c.entry});
    // The entry is streamed with each check so that a failure names the case.
    EXPECT_EQ(run.s.LabelCount, c.count) << c.entry.toStdString();
    EXPECT_EQ(run.s.txtLMLeftPad, c.left) << c.entry.toStdString();
    EXPECT_EQ(run.s.txtLMToppad, c.top) << c.entry.toStdString();
  }
}

// The leading and trailing spaces and the full stop in " 5. " are removed before anything is
// stored. The cleaned "5" is what LabelRange and the position label hold, and position 5 takes
// left 35 and top 10.
TEST(LabelPositions, SpacesAndFullStopsAreCleanedAway) {
  PromptRun run({" 5. "});
  EXPECT_EQ(run.s.LabelRange, "5");
  EXPECT_EQ(run.s.lblLMPosition, "Label Position 5");
  EXPECT_EQ(run.s.txtLMLeftPad, "35");
  EXPECT_EQ(run.s.txtLMToppad, "10");
}

// Each case gives its expected message text and title. Between them they fix which message wins
// when an entry breaks more than one rule: "1-130" gets the count message, while "10-100" and
// "5-31" get the upper-limit message. "10-5" and "9-4" are refused for their order.
TEST(LabelPositions, RefusedEntriesBeepExplainAndAskAgain) {
  struct Case { QString entry, text, title; };
  const Case cases[] = {
      {"123", "Use a dash when specifying a range of labels to print.  Examples: 1-30, 5-8, 15-22.  Each number "
              "represents a label position on label sheet.", "Include dash for range of labels"},
      {"31", "Label position cannot exceed 30", "Maximum is 30"},
      {"5-31", "Label position cannot exceed 30", "Maximum is 30"},
      {"1-130", "No more than 30 labels may be printed.  To print an entire sheet, enter 1-30.", "Maximum is 30"},
      {"9-4", "Label starting position cannot exceed ending position.", "Try again"},
      {"10-5", "Label starting position cannot exceed ending position.", "Try again"},
      {"10-100", "Label position cannot exceed 30", "Maximum is 30"},
  };
  for (const Case& c : cases) {
    // The second answer, "7", is always valid, so each case ends after exactly one refusal.
    PromptRun run({c.entry, "7"});
    ASSERT_EQ(run.fake.messages.size(), 1u) << c.entry.toStdString();
    EXPECT_EQ(run.fake.messages[0].text, c.text) << c.entry.toStdString();
    EXPECT_EQ(run.fake.messages[0].title, c.title);
    EXPECT_EQ(run.fake.messages[0].flags, mb::Information);
    // Pins the order of events: the prompt, a beep, the message, then the same prompt again.
    EXPECT_EQ(run.fake.events.mid(0, 4),
              QStringList({"input:Label position reading L to R", "beep", "message:" + c.title,
                           "input:Label position reading L to R"}));
    // The second answer is taken as if the first had never been typed.
    EXPECT_EQ(run.s.lblLMPosition, "Label Position 7");
    // The count comes from the second answer, "7", which is a single position.
    EXPECT_EQ(run.s.LabelCount, 1);
  }
}

// checkPositionEntry returns a problem when it refuses an entry. The limit is the sheet's label
// count given as the second argument. On a 6-label sheet, "5-9" and "1-7" end past 6 and are
// refused, and "5-6" fits. On a 10-label sheet, "5-9" fits.
TEST(LabelPositions, RangesEndingPastASmallSheetAreRefused) {
  EXPECT_TRUE(checkPositionEntry("5-9", 6));
  EXPECT_TRUE(checkPositionEntry("1-7", 6));
  EXPECT_FALSE(checkPositionEntry("5-6", 6));
  EXPECT_FALSE(checkPositionEntry("5-9", 10));
}

TEST(LabelPositions, CancelOrZeroLeavesNoMediumAndDefaultMargins) {
  // Cancel (an empty answer), zero, a non-numeric start and a missing start are not refusals. They
  // show no message, choose neither medium, hide the position label, and leave the default margins
  // of 2 and 3.
  for (const QString& answer : {QString(), QString("0"), QString("a-5"), QString("-5")}) {
    PromptRun run({answer});
    EXPECT_FALSE(run.s.optLMLabel) << answer.toStdString();
    EXPECT_FALSE(run.s.optLMEnvelope);
    EXPECT_FALSE(run.s.lblLMPositionVisible);
    EXPECT_EQ(run.s.lblLMPosition, "");
    EXPECT_EQ(run.s.txtLMLeftPad, "2");
    EXPECT_EQ(run.s.txtLMToppad, "3");
    EXPECT_TRUE(run.fake.messages.empty());
  }
}

// Margins typed before the stock is chosen are replaced by position 6's table values, 68 and 10.
TEST(LabelPositions, TypedMarginsAreOverwrittenWhenLabelStockIsChosen) {
  MainFormState s;
  FakePlatform fake;
  labelmaker::Form_Load(s);
  s.txtLMLeftPad = "40";
  s.txtLMToppad = "1";
  fake.answerInput("6");
  labelmaker::selectLabelStock(s, fake);
  EXPECT_EQ(s.txtLMLeftPad, "68");
  EXPECT_EQ(s.txtLMToppad, "10");
  EXPECT_TRUE(s.optPortrait);
}

// With BarcodeMode set, the prompt has different wording.
TEST(LabelPositions, BarcodeModeAsksForBarcodePositions) {
  MainFormState s;
  FakePlatform fake;
  labelmaker::Form_Load(s);
  s.BarcodeMode = 1;
  fake.answerInput("1-3");
  labelmaker::selectLabelStock(s, fake);
  ASSERT_EQ(fake.inputs.size(), 1u);
  EXPECT_TRUE(fake.inputs[0].prompt.startsWith("Enter 1 or range between 1 and 30 on which to print barcodes."));
}

// Sheet 5160 has positions 1 to 30, so 0, 31 and -4 give no margins in either column set.
TEST(LabelPositionTable, PositionsOffTheSheetHaveNoMargins) {
  const LabelSheet& sheet = *findSheet("5160");
  EXPECT_FALSE(labelMargins(sheet, 0, MarginColumns::Ordinary));
  EXPECT_FALSE(labelMargins(sheet, 31, MarginColumns::Ordinary));
  EXPECT_FALSE(labelMargins(sheet, -4, MarginColumns::BarcodeCentered));
}

TEST(LabelPositions, EveryExampleTheMessagesGiveIsAnEntryTheSheetAccepts) {
  // The 30-label sheet keeps its long-standing examples; every other sheet gets its own.
  const struct {
    const char* sheet;
    const char* ordinary;  // the ranges of the prompt's example
  } cases[] = {{"5160", "4-9, 15-18"}, {"5163", "1-3, 5-6"}, {"5162", "2-4, 7-8"}, {"5167", "11-24, 40-48"},
               {"L7651", "9-20, 33-39"}};
  // Matches whole number-dash-number tokens, such as "15-18", anywhere in a text.
  const QRegularExpression range("\\b\\d+-\\d+\\b");
  for (const auto& c : cases) {
    MainFormState s;
    labelmaker::Form_Load(s);
    labelmaker::chooseSheet(s, c.sheet);
    const int labels = labelmaker::chosenSheet(s).count();
    const QString ordinary = labelmaker::positionPrompt(s);
    EXPECT_TRUE(ordinary.contains(QString("such as %1, etc.").arg(c.ordinary))) << ordinary.toStdString();
    s.BarcodeMode = 1;
    // The texts checked are the ordinary prompt, the barcode prompt and the no-dash message. The
    // no-dash message is triggered by an all-ones entry with no dash: "111" for sheets of up to 99
    // labels and "1111" above that. If such an entry were accepted, value_or would give an empty
    // text and the startsWith assertion would fail.
    const QString texts[] = {ordinary, labelmaker::positionPrompt(s),
                             checkPositionEntry(QString(labels > 99 ? 4 : 3, u'1'), labels).value_or(EntryProblem{}).text};
    ASSERT_TRUE(texts[2].startsWith("Use a dash")) << c.sheet;
    for (const QString& text : texts)
      for (auto m = range.globalMatch(text); m.hasNext();) {
        const QString example = m.next().captured();
        // A fresh form for each example keeps one accepted entry from changing the state the next
        // one is checked against.
        MainFormState fresh;
        labelmaker::Form_Load(fresh);
        labelmaker::chooseSheet(fresh, c.sheet);
        FakePlatform fake;
        EXPECT_EQ(labelmaker::chooseLabelStock(fresh, example, fake), labelmaker::PositionEntry::Accepted)
            << c.sheet << ": " << example.toStdString() << " in " << text.toStdString();
      }
  }
}
