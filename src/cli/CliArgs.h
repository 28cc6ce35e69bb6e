// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small reader for "--name value" and "--flag" options followed by positional words.
#include <QSet>
#include <QStringList>
#include <QMap>
#include <optional>

class CliArgs {
 public:
  // valued: options that take a value; flags: options without one.
  CliArgs(const QStringList& args, const QSet<QString>& valued, const QSet<QString>& flags);
  bool ok() const { return error_.isEmpty(); }
  QString error() const { return error_; }
  bool has(const QString& name) const { return flags_.contains(name) || values_.contains(name); }
  std::optional<QString> value(const QString& name) const;
  const QStringList& positional() const { return positional_; }

 private:
  QMap<QString, QString> values_;
  QSet<QString> flags_;
  QStringList positional_;
  QString error_;
};

// A whole number within [min, max], or nullopt.
std::optional<int> parseInt(const QString& s, int min, int max);
