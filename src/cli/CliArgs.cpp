// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArgs.h"

#include "cli/CliReporter.h"
#include "core/InputFiles.h"

#include <algorithm>

namespace {

// The count of words that follow the option as its values. The return after the switch covers a
// value outside the enum.
int valueCount(OptionKind kind) {
  switch (kind) {
    case OptionKind::Flag: return 0;
    case OptionKind::Value: return 1;
    case OptionKind::Pair: return 2;
  }
  return 0;
}

}  // namespace

// Words are read left to right. The first error sets error_ and ends the constructor, so the
// checks after the loop run only when every word was read.
CliArgs::CliArgs(const QStringList& args, const CommandSyntax& syntax) {
  bool onlyWords = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (onlyWords || !a.startsWith("--")) {
      positional_ << a;
      continue;
    }
    if (a == "--") {
      onlyWords = true;
      continue;
    }
    const auto option = std::find_if(syntax.options.begin(), syntax.options.end(),
                                      [&](const CliOption& o) { return a == QLatin1String(o.name); });
    if (option == syntax.options.end()) {
      error_ = "unknown option " + a;
      return;
    }
    const int count = valueCount(option->kind);
    // With args {"--pdf"}, i is 0 and count is 1, so 0 + 1 >= 1 and the option is refused because
    // its value is missing.
    if (i + count >= args.size()) {
      error_ = a + " needs " + option->takes;
      return;
    }
    // Values are taken as they stand, even when they begin with "--", so they are never read as
    // options.
    const QStringList values = args.mid(i + 1, count);
    if (option->fileName && values.contains(QString())) {
      error_ = a + " needs " + option->takes;
      return;
    }
    QList<QStringList>& uses = uses_[a];
    // Without repeatable, only the last use is kept: "--copies 2 --copies 3" keeps 3. A flag
    // stores an empty list for each use, which is enough for has().
    if (!option->repeatable) uses.clear();
    uses << values;
    i += count;
  }
  // Required options are checked only after every word is read, so their place on the line does
  // not matter.
  for (const CliOption& o : syntax.options) {
    if (o.required && !has(QLatin1String(o.name))) {
      error_ = QString("needs %1 with %2").arg(QLatin1String(o.name), QLatin1String(o.takes));
      return;
    }
  }
  if (positional_.size() < syntax.minWords || positional_.size() > syntax.maxWords) {
    error_ = QString::fromLatin1(syntax.words);
    return;
  }
  // With fileWords 0 this list is empty and nothing is checked.
  const QStringList files = positional_.mid(0, syntax.fileWords);
  if (files.contains(QString())) {
    error_ = "an empty file name was given";
    return;
  }
  // Checked before anything is read or written: an import must not change the contact file
  // only to find its report may not be written.
  for (const CliOption& o : syntax.options) {
    // Only output options that were given with a single value are checked against the file words.
    const auto written = o.output ? value(QLatin1String(o.name)) : std::nullopt;
    if (!written) continue;
    if (const QString input = inputReplacedBy(*written, files); !input.isNull()) {
      error_ = QString("%1 %2: %3; nothing was written").arg(QLatin1String(o.name), *written, sameAsInputReason(input));
      return;
    }
  }
}

// Only the last use counts. Its size check makes a Flag or Pair option give nullopt here.
std::optional<QString> CliArgs::value(const QString& name) const {
  const QList<QStringList> given = uses_.value(name);
  if (given.isEmpty() || given.last().size() != 1) return std::nullopt;
  return given.last().front();
}

std::optional<std::pair<QString, QString>> CliArgs::pair(const QString& name) const {
  const QList<QStringList> given = uses_.value(name);
  if (given.isEmpty() || given.last().size() != 2) return std::nullopt;
  return std::pair{given.last()[0], given.last()[1]};
}

// toInt fails on text that is empty, not a number, or beyond int, and the bounds are inclusive:
// "0" with min 1 gives nullopt.
std::optional<int> parseInt(const QString& s, int min, int max) {
  bool ok = false;
  const int v = s.toInt(&ok);
  if (!ok || v < min || v > max) return std::nullopt;
  return v;
}

// An absent option gives the fallback. A bad value is refused on `report` and gives nullopt, so
// callers must stop on nullopt rather than use a number.
std::optional<int> readNumber(const CliArgs& a, const QString& name, int min, int max, int fallback,
                              const CliReporter& report) {
  const auto given = a.value(name);
  if (!given) return fallback;
  const auto n = parseInt(*given, min, max);
  if (!n) report.refuse(QString("%1 takes a whole number from %2 to %3, not \"%4\"").arg(name).arg(min).arg(max).arg(*given));
  return n;
}
