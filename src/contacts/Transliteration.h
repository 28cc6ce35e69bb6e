// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letters Windows-1252 lacks, each stored as the plain letter (or two) a reader of the
// name would write without the accent: the Latin letters of the Central and Eastern
// European alphabets (Latin Extended-A, and Romanian's S and T with comma below). Sorted
// by letter for the look-up.
#include <array>

namespace codepage {

struct Transliteration {
  char16_t letter;
  const char* stored;
};

inline constexpr Transliteration kTransliterations[] = {
    {u'Ā', "A"}, {u'ā', "a"}, {u'Ă', "A"}, {u'ă', "a"}, {u'Ą', "A"}, {u'ą', "a"}, {u'Ć', "C"}, {u'ć', "c"},
    {u'Ĉ', "C"}, {u'ĉ', "c"}, {u'Ċ', "C"}, {u'ċ', "c"}, {u'Č', "C"}, {u'č', "c"}, {u'Ď', "D"}, {u'ď', "d"},
    {u'Đ', "D"}, {u'đ', "d"}, {u'Ē', "E"}, {u'ē', "e"}, {u'Ĕ', "E"}, {u'ĕ', "e"}, {u'Ė', "E"}, {u'ė', "e"},
    {u'Ę', "E"}, {u'ę', "e"}, {u'Ě', "E"}, {u'ě', "e"}, {u'Ĝ', "G"}, {u'ĝ', "g"}, {u'Ğ', "G"}, {u'ğ', "g"},
    {u'Ġ', "G"}, {u'ġ', "g"}, {u'Ģ', "G"}, {u'ģ', "g"}, {u'Ĥ', "H"}, {u'ĥ', "h"}, {u'Ħ', "H"}, {u'ħ', "h"},
    {u'Ĩ', "I"}, {u'ĩ', "i"}, {u'Ī', "I"}, {u'ī', "i"}, {u'Ĭ', "I"}, {u'ĭ', "i"}, {u'Į', "I"}, {u'į', "i"},
    {u'İ', "I"}, {u'ı', "i"}, {u'Ĳ', "IJ"}, {u'ĳ', "ij"}, {u'Ĵ', "J"}, {u'ĵ', "j"}, {u'Ķ', "K"}, {u'ķ', "k"},
    {u'ĸ', "k"}, {u'Ĺ', "L"}, {u'ĺ', "l"}, {u'Ļ', "L"}, {u'ļ', "l"}, {u'Ľ', "L"}, {u'ľ', "l"}, {u'Ŀ', "L"},
    {u'ŀ', "l"}, {u'Ł', "L"}, {u'ł', "l"}, {u'Ń', "N"}, {u'ń', "n"}, {u'Ņ', "N"}, {u'ņ', "n"}, {u'Ň', "N"},
    {u'ň', "n"}, {u'ŉ', "n"}, {u'Ŋ', "N"}, {u'ŋ', "n"}, {u'Ō', "O"}, {u'ō', "o"}, {u'Ŏ', "O"}, {u'ŏ', "o"},
    {u'Ő', "O"}, {u'ő', "o"}, {u'Ŕ', "R"}, {u'ŕ', "r"}, {u'Ŗ', "R"}, {u'ŗ', "r"}, {u'Ř', "R"}, {u'ř', "r"},
    {u'Ś', "S"}, {u'ś', "s"}, {u'Ŝ', "S"}, {u'ŝ', "s"}, {u'Ş', "S"}, {u'ş', "s"}, {u'Ţ', "T"}, {u'ţ', "t"},
    {u'Ť', "T"}, {u'ť', "t"}, {u'Ŧ', "T"}, {u'ŧ', "t"}, {u'Ũ', "U"}, {u'ũ', "u"}, {u'Ū', "U"}, {u'ū', "u"},
    {u'Ŭ', "U"}, {u'ŭ', "u"}, {u'Ů', "U"}, {u'ů', "u"}, {u'Ű', "U"}, {u'ű', "u"}, {u'Ų', "U"}, {u'ų', "u"},
    {u'Ŵ', "W"}, {u'ŵ', "w"}, {u'Ŷ', "Y"}, {u'ŷ', "y"}, {u'Ź', "Z"}, {u'ź', "z"}, {u'Ż', "Z"}, {u'ż', "z"},
    {u'ſ', "s"}, {u'Ș', "S"}, {u'ș', "s"}, {u'Ț', "T"}, {u'ț', "t"},
};

namespace detail {
constexpr bool sortedByLetter() {
  for (std::size_t i = 1; i < std::size(kTransliterations); ++i)
    if (kTransliterations[i - 1].letter >= kTransliterations[i].letter) return false;
  return true;
}
}  // namespace detail
static_assert(detail::sortedByLetter(), "the look-up needs the letters in order");

}  // namespace codepage
