// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TextDecoding.h"

#include "contacts/CodePage.h"

#include <QStringDecoder>

namespace {

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark) {
  if (bytes.size() < qsizetype(mark.size())) return false;
  qsizetype i = 0;
  for (unsigned char b : mark)
    if (static_cast<unsigned char>(bytes[i++]) != b) return false;
  return true;
}

QString decodeWith(QStringDecoder::Encoding encoding, QByteArrayView bytes) {
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
  return decoder.decode(bytes);
}

}  // namespace

DecodedText decodeImportText(const QByteArray& bytes) {
  if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
    return {decodeWith(QStringDecoder::Utf8, QByteArrayView(bytes).sliced(3)), TextEncoding::Utf8};
  if (startsWith(bytes, {0xFF, 0xFE}))
    return {decodeWith(QStringDecoder::Utf16LE, QByteArrayView(bytes).sliced(2)), TextEncoding::Utf16LE};
  if (startsWith(bytes, {0xFE, 0xFF}))
    return {decodeWith(QStringDecoder::Utf16BE, QByteArrayView(bytes).sliced(2)), TextEncoding::Utf16BE};
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return {text, TextEncoding::Utf8};
  return {codepage::fromCp1252(bytes), TextEncoding::Windows1252};
}
