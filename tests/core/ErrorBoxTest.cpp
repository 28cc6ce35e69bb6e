// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time error box: its text and title, and the caller's Retry/Cancel rule.
#include "core/ErrorBox.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

// The fake platform is primed with the answer its next message box returns, so the test can check
// which of guarded's two callbacks runs without showing a real dialog.
TEST(RunTimeErrorBox, ShowsNumberAndDescriptionWithRetryAndCancel) {
  FakePlatform fake;
  int retries = 0, cancels = 0;
  fake.answerMessage(MsgResult::Retry);
  guarded(fake, [] { throw AppError{Err::PathFileAccess}; }, [&] { ++retries; }, [&] { ++cancels; });
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text,
            "An error has occurred. Error number 75 -- Path/File access error.  Try again, or notify author.");
  EXPECT_EQ(fake.messages[0].title, "Error");
  EXPECT_EQ(fake.messages[0].buttons(), mb::RetryCancel);
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(cancels, 0);

  // An exception that is not an AppError still gets the box. The trailing argument takes the place
  // of "author" at the end of the text.
  fake.answerMessage(MsgResult::Cancel);
  guarded(fake, [] { throw std::runtime_error("boom"); }, [&] { ++retries; }, [&] { ++cancels; }, "Zentrova");
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(fake.messages[1].text.endsWith(".  Try again, or notify Zentrova."));
}

TEST(RunTimeErrorBox, AHandlerThatSucceedsShowsNothing) {
  FakePlatform fake;
  bool ran = false;
  // Empty callbacks are passed because, with nothing thrown, neither of them is called and no box
  // is recorded.
  guarded(fake, [&] { ran = true; }, {}, {});
  EXPECT_TRUE(ran);
  EXPECT_TRUE(fake.messages.empty());
}
