// SPDX-License-Identifier: GPL-3.0-or-later
// The option reader every command uses: which words are options, values taken as given,
// "--" ending the options, and the one sentence for each mistake.
#include "cli/CliArgs.h"

#include <gtest/gtest.h>

namespace {

constexpr CliOption kOptions[] = {{.name = "--pdf", .kind = OptionKind::Value, .takes = "a file name", .required = true,
                                   .fileName = true, .output = true},
                                  kSearchOption,
                                  {"--bold"},
                                  {"--top", OptionKind::Value, "a number"},
                                  {"--tag", OptionKind::Value, "a word", false, false, true}};

const CommandSyntax kSyntax{kOptions, 1, 3, "needs a contact file and at most two lines", 1};

}  // namespace

TEST(OptionReader, ReadsOptionsAndWordsAsGiven) {
  const CliArgs a({"F.DAT", "--top", "-5", "--search", "last", "--x", "--bold", "--pdf", "-o.pdf", "-h1", "--",
                   "--line"},
                  kSyntax);
  ASSERT_TRUE(a.ok()) << a.error().toStdString();
  // A value is the next word, dash or not; single-dash words and all words after "--" are lines.
  EXPECT_EQ(a.value("--top"), "-5");
  EXPECT_EQ(a.pair("--search"), (std::pair<QString, QString>{"last", "--x"}));
  EXPECT_EQ(a.value("--pdf"), "-o.pdf");
  EXPECT_TRUE(a.has("--bold"));
  EXPECT_EQ(a.positional(), (QStringList{"F.DAT", "-h1", "--line"}));
}

TEST(OptionReader, KeepsEveryUseOfARepeatableOptionAndTheLastOfAnother) {
  const CliArgs a({"F.DAT", "--tag", "a", "--top", "1", "--tag", "b", "--top", "2", "--pdf", "o.pdf"}, kSyntax);
  ASSERT_TRUE(a.ok()) << a.error().toStdString();
  EXPECT_EQ(a.uses("--tag"), (QList<QStringList>{{"a"}, {"b"}}));
  EXPECT_EQ(a.value("--top"), "2");
  EXPECT_EQ(a.uses("--top").size(), 1);
}

TEST(OptionReader, SaysWhatIsWrongInOneSentence) {
  const struct {
    QStringList args;
    const char* error;
  } cases[] = {
      {{"F.DAT", "--pdf", "o.pdf", "--colour"}, "unknown option --colour"},
      {{"F.DAT", "--pdf=o.pdf"}, "unknown option --pdf=o.pdf"},
      {{"F.DAT", "--pdf"}, "--pdf needs a file name"},
      {{"F.DAT", "--pdf", ""}, "--pdf needs a file name"},
      {{"F.DAT", "--pdf", "o.pdf", "--search", "last"}, "--search needs a field and a text"},
      {{"F.DAT"}, "needs --pdf with a file name"},
      {{"--pdf", "o.pdf"}, "needs a contact file and at most two lines"},
      {{"F.DAT", "a", "b", "c", "--pdf", "o.pdf"}, "needs a contact file and at most two lines"},
      {{"", "--pdf", "o.pdf"}, "an empty file name was given"},
      // Past "--" nothing is an option, also not the missing one.
      {{"F.DAT", "--", "--pdf", "o.pdf"}, "needs --pdf with a file name"},
  };
  for (const auto& c : cases) {
    const CliArgs a(c.args, kSyntax);
    EXPECT_FALSE(a.ok()) << c.args.join(' ').toStdString();
    EXPECT_EQ(a.error(), c.error) << c.args.join(' ').toStdString();
  }
}
