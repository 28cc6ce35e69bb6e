// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list's Edit menu as clipboard text: copied rows each begin with CR LF, and pasted text
// becomes one entry per piece between CR LFs.
#include <QStringList>

// "\r\nrow 1\r\nrow 2": a line end before every row, none after the last.
QString copiedRowsText(const QStringList& rows);

// Every piece, empty ones included: text copied from the list gives an empty entry first.
QStringList pastedRows(const QString& clipboardText);
