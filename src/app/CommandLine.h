#pragma once
// Program start: with no arguments the main window; with a command, the same job code
// without a window (on the offscreen platform), for scripts.
#include <QStringList>
#include <QTextStream>

// Exit codes of the commands.
inline constexpr int kExitOk = 0, kExitFailure = 1, kExitRefused = 2;

struct CliCommand {
  const char* name;
  const char* summary;
  const char* usage;
  int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

int runZentrova(int argc, char** argv);

// The commands, each in a file of its own.
int cliLabels(const QStringList& args, QTextStream& out, QTextStream& err);
