// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ListEditing.h"

QString copiedRowsText(const QStringList& rows) {
  QString text;
  // No rows give an empty string; each row adds its CR LF, even an empty row.
  for (const QString& row : rows) text += "\r\n" + row;
  return text;
}

QStringList pastedRows(const QString& clipboardText) { return clipboardText.split("\r\n"); }
