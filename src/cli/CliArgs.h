// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one option reader of the commands. Each command lists the options it takes and the
// words it wants (CommandSyntax); the reader refuses anything else with one sentence.
//
// A word that begins with "--" is an option; any other word (also "-", "-5" or "-x") is a
// word of the command: a file, a line to print, a number. After "--" every word is one of
// the command's, so a line may begin with "--". An option's value is the next word whatever
// it holds (a search text or a line may begin with a dash).
#include <QList>
#include <QMap>
#include <QStringList>
#include <optional>
#include <span>
#include <utility>

enum class OptionKind {
  Flag,   // --bold
  Value,  // --pdf OUT.pdf
  Pair,   // --search FIELD TEXT
};

struct CliOption {
  const char* name;
  OptionKind kind = OptionKind::Flag;
  const char* takes = "";   // its value(s), for messages: "a file name", "a field and a text"
  bool required = false;    // refused when missing
  bool fileName = false;    // an empty value is refused
  bool repeatable = false;  // every use is kept (uses()); otherwise the last one counts
  bool output = false;      // names a file the command writes: never one of its file words
};

// The options every print command takes (--pdf or --printer), and those the list commands share.
inline constexpr CliOption kPdfOption{
    .name = "--pdf", .kind = OptionKind::Value, .takes = "a file name", .fileName = true, .output = true};
inline constexpr CliOption kPrinterOption{
    .name = "--printer", .kind = OptionKind::Value, .takes = "a print queue's name", .fileName = true};
inline constexpr CliOption kCopiesOption{"--copies", OptionKind::Value, "a number"};
inline constexpr CliOption kSheetOption{"--sheet", OptionKind::Value, "a sheet name"};
inline constexpr CliOption kCenteredOption{"--centered"};
inline constexpr CliOption kProgressOption{"--progress"};
inline constexpr CliOption kSearchOption{"--search", OptionKind::Pair, "a field and a text"};
inline constexpr CliOption kSortOption{"--sort", OptionKind::Value, "first or last"};

struct CommandSyntax {
  std::span<const CliOption> options;
  int minWords = 0, maxWords = 0;
  const char* words = "";  // the refusal of a wrong count of words: "needs one to five lines"
  int fileWords = 0;       // the first words name files: an empty one is refused, and no
                           // output option may name the same file as one of them
};

class CliArgs {
 public:
  CliArgs(const QStringList& args, const CommandSyntax& syntax);

  // Empty when the words fit the syntax; else what is wrong, in a sentence.
  bool ok() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }

  bool has(const QString& name) const { return uses_.contains(name); }
  // The value of the last use of a Value option.
  std::optional<QString> value(const QString& name) const;
  // The two values of the last use of a Pair option.
  std::optional<std::pair<QString, QString>> pair(const QString& name) const;
  // Every use of a repeatable option, in order, each with its values.
  QList<QStringList> uses(const QString& name) const { return uses_.value(name); }
  const QStringList& positional() const { return positional_; }

 private:
  QMap<QString, QList<QStringList>> uses_;
  QStringList positional_;
  QString error_;
};

class CliReporter;

// A whole number within [min, max] (digits, an optional sign), or nullopt.
std::optional<int> parseInt(const QString& s, int min, int max);

// The whole number given to option `name`, `fallback` when the option is not given. Anything
// but a whole number from min to max is refused on `report` and gives nullopt.
std::optional<int> readNumber(const CliArgs& a, const QString& name, int min, int max, int fallback,
                              const CliReporter& report);
