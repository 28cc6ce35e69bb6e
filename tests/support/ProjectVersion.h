// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version in the build file, read independently of the program.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>

inline QString projectVersion() {
  QFile f(QDir::cleanPath(QStringLiteral(ZENTROVA_TEST_DATA "/../../CMakeLists.txt")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const auto m = QRegularExpression(R"(project\(Zentrova VERSION (\d+\.\d+\.\d+))").match(QString::fromUtf8(f.readAll()));
  return m.captured(1);
}
