// SPDX-License-Identifier: GPL-3.0-or-later
// Copies a manual source, putting the catalogue's table of built-in sheets where a line holds
// only the marker below, so the manual lists what the program knows:
//   zentrova_docsheets IN.md OUT.md
#include "printing/SheetListText.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zentrova_docsheets IN.md OUT.md\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "zentrova_docsheets: cannot read %s\n", argv[1]);
    return 1;
  }
  QString text = QString::fromUtf8(in.readAll());
  text.replace("<!-- built-in sheets -->\n", builtInSheetsTable());
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0 || !out.flush()) {
    std::fprintf(stderr, "zentrova_docsheets: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
