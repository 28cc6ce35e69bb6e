// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the system keeps them: bytes, usually UTF-8 but not always. A name that is
// not valid UTF-8 keeps each stray byte as a lone surrogate (U+DC80 to U+DCFF) in the
// QString, so the name goes back to exactly the bytes it came from. Qt's own conversion
// would turn such a byte into U+FFFD and name another file.
#include <QByteArray>
#include <QString>

QString fileNameFromNative(const QByteArray& bytes);
QByteArray nativeFileName(const QString& name);
// True when Qt's own file classes reach the same file under this name.
bool qtCanNameFile(const QString& name);
