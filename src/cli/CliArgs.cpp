// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArgs.h"

CliArgs::CliArgs(const QStringList& args, const QSet<QString>& valued, const QSet<QString>& flags) {
  bool onlyPositional = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (!onlyPositional && a == "--") {
      onlyPositional = true;
    } else if (!onlyPositional && a.startsWith("--")) {
      if (valued.contains(a)) {
        if (i + 1 >= args.size()) {
          error_ = a + " needs a value";
          return;
        }
        values_[a] = args[++i];
      } else if (flags.contains(a)) {
        flags_.insert(a);
      } else {
        error_ = "unknown option " + a;
        return;
      }
    } else {
      positional_ << a;
    }
  }
}

std::optional<QString> CliArgs::value(const QString& name) const {
  if (!values_.contains(name)) return std::nullopt;
  return values_.value(name);
}

std::optional<int> parseInt(const QString& s, int min, int max) {
  bool ok = false;
  const int v = s.toInt(&ok);
  if (!ok || v < min || v > max) return std::nullopt;
  return v;
}
