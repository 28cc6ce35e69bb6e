// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every command test: the program run as a script runs it, in a folder of the test's own,
// its exit code and standard error kept for the checks.
#include "support/PdfWords.h"
#include "support/ScopedLocale.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

struct CommandTest : ::testing::Test {
  QTemporaryDir dir;
  // Settings of the test's own: the print commands follow the sheet saved there.
  ScopedEnv config{"XDG_CONFIG_HOME", dir.filePath("config").toUtf8()};
  QString pdf = dir.filePath("out.pdf");
  int code = -1;
  QString err;

  // Standard output; code and err hold the rest.
  QString run(const QStringList& args) { return runProgram(ZENTROVA_BINARY, args, &code, &err); }
  QStringList words(int page) { return wordsOnPage(pdf, page); }
};
