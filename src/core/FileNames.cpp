// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileNames.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // byte b (0x80..0xFF) is kept as U+DC00 + b

// Only U+DC80 to U+DCFF are escapes: a byte below 0x80 always starts a valid one-byte sequence, so
// it is never escaped.
bool isEscapedByte(QChar c) { return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF; }

// Length of the valid UTF-8 sequence starting at i, or 0.
int utf8SequenceAt(const QByteArray& bytes, qsizetype i) {
  // Reads past the end give 0, which fails the continuation test, so a sequence cut off by the end
  // of the name counts as invalid.
  const auto byte = [&](qsizetype k) { return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0u; };
  const unsigned b0 = byte(i);
  if (b0 < 0x80) return 1;
  int length = 0;
  unsigned min = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) length = 2, min = 0x80;
  else if (b0 >= 0xE0 && b0 <= 0xEF) length = 3, min = 0x800;
  else if (b0 >= 0xF0 && b0 <= 0xF4) length = 4, min = 0x10000;
  else return 0;
  unsigned code = b0 & (0x3F >> (length - 1));
  for (int k = 1; k < length; ++k) {
    const unsigned b = byte(i + k);
    if ((b & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b & 0x3F);
  }
  // Encoded surrogates are refused: E2 82 AC gives 0x20AC and length 3, while ED B2 80 (U+DC80) is
  // kept as three escaped bytes, so it is never read back as an escape.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString fileNameFromNative(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  qsizetype i = 0;
  while (i < bytes.size()) {
    const int length = utf8SequenceAt(bytes, i);
    if (length == 0) {
      out += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[i])));
      ++i;
    } else {
      out += QString::fromUtf8(bytes.constData() + i, length);
      i += length;
    }
  }
  return out;
}

QByteArray nativeFileName(const QString& name) {
  QByteArray out;
  out.reserve(name.size());
  qsizetype start = 0;
  // Runs to size inclusive so the text after the last escape is flushed; a low surrogate after a
  // high one is half of a real pair, not an escape.
  for (qsizetype i = 0; i <= name.size(); ++i) {
    const bool escaped = i < name.size() && isEscapedByte(name[i]) && !(i > 0 && name[i - 1].isHighSurrogate());
    if (i < name.size() && !escaped) continue;
    out += name.mid(start, i - start).toUtf8();
    if (escaped) out += char(name[i].unicode() - kEscapeBase);
    start = i + 1;
  }
  return out;
}

bool qtCanNameFile(const QString& name) { return nativeFileName(name) == name.toUtf8(); }
