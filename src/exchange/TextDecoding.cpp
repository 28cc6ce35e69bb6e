// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TextDecoding.h"

#include <initializer_list>

std::optional<ByteOrderMark> byteOrderMarkOf(QByteArrayView bytes) {
  const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
    if (bytes.size() < qsizetype(mark.size())) return false;
    qsizetype i = 0;
    for (unsigned char b : mark)
      if (static_cast<unsigned char>(bytes[i++]) != b) return false;
    return true;
  };
  if (startsWith({0xEF, 0xBB, 0xBF})) return ByteOrderMark{TextEncoding::Utf8, 3};
  if (startsWith({0xFF, 0xFE})) return ByteOrderMark{TextEncoding::Utf16LE, 2};
  if (startsWith({0xFE, 0xFF})) return ByteOrderMark{TextEncoding::Utf16BE, 2};
  return std::nullopt;
}
