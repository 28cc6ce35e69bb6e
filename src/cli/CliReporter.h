// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one voice of a command on standard error: "zentrova COMMAND: FILE: reason", the reason
// in words, every name and value with its control characters escaped, and the exit code
// that goes with it. Job messages (the window's own texts) go through CliPlatform instead.
#include <QString>
#include <QTextStream>
#include <functional>

// A text written for a message box as one line of standard error: its paragraphs joined,
// every control character escaped.
QString oneLineEscaped(QString text);

class CliReporter {
 public:
  CliReporter(const char* command, QTextStream& err) : command_(command), err_(err) {}
  const char* command() const { return command_; }
  QTextStream& stream() const { return err_; }

  // A usage mistake or a bad value: "zentrova COMMAND: reason". Returns kExitRefused.
  int refuse(const QString& reason) const;
  // An input refused: "zentrova COMMAND: FILE: reason". Returns kExitRefused.
  int refuse(const QString& file, const QString& reason) const;
  // "zentrova COMMAND: warning: text"; the command goes on.
  void warn(const QString& text) const;
  // "zentrova COMMAND: text" and "zentrova COMMAND: FILE: text"; the command goes on.
  void note(const QString& text) const;
  void note(const QString& file, const QString& text) const;

  // Says the exception being handled (call it from a catch block) about `file`, or about no
  // file in particular when `file` is null. A file missing, empty or refused, or an output
  // that is one of the inputs, is a wrong input (kExitRefused); anything else a failure
  // (kExitFailure). Returns that code.
  int error(const QString& file = QString()) const;
  // body's exit code; whatever it throws is said by error(file).
  int guarded(const QString& file, const std::function<int()>& body) const;

 private:
  void say(const QString& file, const QString& text) const;
  // A description that may name `file` itself (a refused contact file, an output file).
  void sayDescription(const QString& file, const QString& description) const;

  const char* command_;
  QTextStream& err_;
};
