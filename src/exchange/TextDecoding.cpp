// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TextDecoding.h"

#include "contacts/CodePage.h"

#include <QStringDecoder>
#include <initializer_list>

std::optional<ByteOrderMark> byteOrderMarkOf(QByteArrayView bytes) {
  // This is false when the input is shorter than the mark, so an empty or one-byte input matches
  // no mark.
  const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
    if (bytes.size() < qsizetype(mark.size())) return false;
    qsizetype i = 0;
    for (unsigned char b : mark)
      if (static_cast<unsigned char>(bytes[i++]) != b) return false;
    return true;
  };
  // The returned length lets a caller skip the mark, for example 3 bytes for EF BB BF.
  if (startsWith({0xEF, 0xBB, 0xBF})) return ByteOrderMark{TextEncoding::Utf8, 3};
  if (startsWith({0xFF, 0xFE})) return ByteOrderMark{TextEncoding::Utf16LE, 2};
  if (startsWith({0xFE, 0xFF})) return ByteOrderMark{TextEncoding::Utf16BE, 2};
  return std::nullopt;
}

bool isUtf8(QByteArrayView bytes) {
  // Each call decodes on its own, with no state carried over from an earlier call.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);  // decoding is lazy: only the QString makes it run
  return !utf8.hasError();
}

QString utf8OrWindows1252(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  // On any invalid UTF-8 the whole input is decoded again as Windows-1252, not just the bad bytes.
  // A lone 0xE9 byte makes every byte read that way.
  return utf8.hasError() ? codepage::fromCp1252(bytes.data(), bytes.size()) : text;
}
