// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: the same job code the windows run, without a window, for scripts.
#include <QStringList>
#include <QTextStream>
#include <functional>

class ContactFile;
class ContactSource;
class CliReporter;

#include "printing/JobResult.h"

// Exit codes of the commands.
inline constexpr int kExitOk = 0, kExitFailure = 1, kExitRefused = 2;

constexpr int exitCodeOf(JobResult result) {
  switch (result) {
    case JobResult::Printed: return kExitOk;
    case JobResult::Refused: return kExitRefused;
    case JobResult::Failed: return kExitFailure;
  }
  return kExitFailure;
}

struct CliCommand {
  const char* name;
  const char* summary;      // in the user's language, as the help texts below
  const char* synopsis;     // command and option names: the same in every language
  const char* explanation;
  int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

// Runs the command named by args[0] (or prints the help). Returns the exit code.
int runCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// The commands, each in a file of its own.
int cliLabels(const QStringList& args, QTextStream& out, QTextStream& err);
int cliBirthdays(const QStringList& args, QTextStream& out, QTextStream& err);
int cliShow(const QStringList& args, QTextStream& out, QTextStream& err);
int cliDetails(const QStringList& args, QTextStream& out, QTextStream& err);

// Opens a contact file read-only for a command and runs body on it; a file that is missing or
// not a contact file (exit 2) or cannot be read (exit 1) is said by `report`.
int runOnContactFile(const CliReporter& report, const QString& path,
                     const std::function<int(const ContactFile&)>& body);
// The same for an address book of any kind (a contact file, a vCard or a CSV file).
int runOnAddressBook(const CliReporter& report, const QString& path,
                     const std::function<int(const ContactSource&)>& body);
int cliEnvelope(const QStringList& args, QTextStream& out, QTextStream& err);
int cliBarcode(const QStringList& args, QTextStream& out, QTextStream& err);
int cliReturnLabels(const QStringList& args, QTextStream& out, QTextStream& err);
int cliSheets(const QStringList& args, QTextStream& out, QTextStream& err);
int cliList(const QStringList& args, QTextStream& out, QTextStream& err);
int cliReport(const QStringList& args, QTextStream& out, QTextStream& err);
int cliListLabels(const QStringList& args, QTextStream& out, QTextStream& err);
int cliListEnvelopes(const QStringList& args, QTextStream& out, QTextStream& err);
int cliParseAddress(const QStringList& args, QTextStream& out, QTextStream& err);
int cliImport(const QStringList& args, QTextStream& out, QTextStream& err);
int cliExport(const QStringList& args, QTextStream& out, QTextStream& err);
int cliConvert(const QStringList& args, QTextStream& out, QTextStream& err);
