// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import files come from many exporters: modern ones write UTF-8 (with or without a byte
// order mark) or UTF-16 with a mark, older ones the Windows code page. A mark decides;
// without one, bytes that form valid UTF-8 are read as UTF-8 and anything else as
// Windows-1252 (ImportInput.h reads them so). The mark itself is not part of the text.
#include <QByteArrayView>
#include <QString>
#include <optional>

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

struct ByteOrderMark {
  TextEncoding encoding;
  qsizetype length;
};

// The mark the bytes start with, if any.
std::optional<ByteOrderMark> byteOrderMarkOf(QByteArrayView bytes);

// Bytes without a mark: UTF-8 when they are valid UTF-8, else Windows-1252.
bool isUtf8(QByteArrayView bytes);
QString utf8OrWindows1252(QByteArrayView bytes);
