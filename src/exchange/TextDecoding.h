// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import files come from many exporters: modern ones write UTF-8 (with or without a byte
// order mark) or UTF-16 with a mark, older ones the Windows code page. The bytes are turned
// into text once, before anything looks at them.
#include <QByteArray>
#include <QString>

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

struct DecodedText {
  QString text;
  TextEncoding encoding = TextEncoding::Windows1252;
};

// A byte order mark decides; without one, bytes that form valid UTF-8 are read as UTF-8 and
// anything else as Windows-1252. The mark itself is not part of the text.
DecodedText decodeImportText(const QByteArray& bytes);
