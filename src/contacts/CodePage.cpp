// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/CodePage.h"

#include "contacts/Transliteration.h"

#include <algorithm>

#include <array>

namespace codepage {
namespace {

// Bytes 0x80..0x9F; the five unassigned bytes map to the C1 control of the same value so
// that every byte survives a read and write unchanged.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of c in the code page, or 0 when it has none.
char encodeOne(char16_t c) {
  // NUL maps to byte 0, which also means "no byte", so toCp1252 checks the input character to tell
  // the two apart.
  if (c == 0) return 0;
  // ASCII and the range 0xA0 to 0xFF have the same values in the code page, so only 0x80 to 0x9F
  // need the table.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  // Entry i of the table is byte 0x80 + i.
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  return 0;
}

const char* transliterated(char16_t c) {
  const auto* end = std::end(kTransliterations);
  // The binary search requires kTransliterations to be sorted by letter in ascending order.
  const auto* found = std::lower_bound(std::begin(kTransliterations), end, c,
                                       [](const Transliteration& t, char16_t letter) { return t.letter < letter; });
  return found != end && found->letter == c ? found->stored : nullptr;
}

}  // namespace

QByteArray toCp1252(const QString& input) {
  const QString text = input.normalized(QString::NormalizationForm_C);
  QByteArray out;
  // This reserves one byte per character; a transliteration may append several more.
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A character outside the 16-bit range gives a single "?", and its low half is skipped.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
      out.append('?');
    } else if (const char byte = encodeOne(c.unicode()); byte != 0 || c.unicode() == 0) {
      out.append(byte);
    } else if (const char* letters = transliterated(c.unicode())) {
      out.append(letters);
    } else if (c.category() != QChar::Mark_NonSpacing) {
      out.append('?');
    }
  }
  return out;
}

QString storedText(const QString& text) { return fromCp1252(toCp1252(text)); }

void fromCp1252(const char* bytes, qsizetype length, QChar* out) {
  for (qsizetype i = 0; i < length; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // Bytes 0x80 to 0x9F come from the table; every other byte equals its code point.
    out[i] = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
  }
}

QString fromCp1252(const char* bytes, qsizetype length) {
  // The loop fills every position, so the uninitialized storage is never read.
  QString out(length, Qt::Uninitialized);
  fromCp1252(bytes, length, out.data());
  return out;
}

QString upperCased(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const QChar upper = c.toUpper();
    // The capital replaces the letter unless the code page would store it as "?".
    if (toCp1252(QString(upper)) != "?") c = upper;
  }
  return out;
}

}  // namespace codepage
