// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/BlockFitting.h"

namespace postal {
namespace {

using Line = AddressBlock::Line;
using Kind = AddressBlock::Kind;

// Joins the first two neighbouring address lines that `pair` accepts; false when none do.
template <class Pair>
bool joinFirst(std::vector<Line>& lines, Pair pair, const QString& separator) {
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].kind != Kind::Address || lines[i + 1].kind != Kind::Address) continue;
    if (!pair(lines[i], lines[i + 1])) continue;
    lines[i].text += separator + lines[i + 1].text;
    lines.erase(lines.begin() + qsizetype(i) + 1);
    return true;
  }
  return false;
}

}  // namespace

FittedBlock fitBlockToLines(const AddressBlock& block, int count) {
  std::vector<Line> lines = block.lines;
  const auto streets = [](const Line& a, const Line& b) { return a.part == 'A' && b.part == 'A'; };
  const auto localities = [](const Line& a, const Line& b) { return a.part != 'A' && b.part != 'A'; };
  while (int(lines.size()) > count && joinFirst(lines, streets, QStringLiteral(", "))) {}
  while (int(lines.size()) > count && joinFirst(lines, localities, QStringLiteral(" "))) {}
  FittedBlock out;
  auto dropLast = [&](auto wanted) {
    for (size_t i = lines.size(); i-- > 0 && int(lines.size()) > count;)
      if (wanted(i)) {
        out.leftOut.prepend(lines[i].text);
        lines.erase(lines.begin() + qsizetype(i));
      }
  };
  dropLast([&](size_t i) { return lines[i].kind == Kind::Organisation; });
  // A second name line goes, never the first.
  dropLast([&](size_t i) { return lines[i].kind == Kind::Name && i > 0 && lines[i - 1].kind == Kind::Name; });
  // Nothing else left to give: the lines before the country line, from the last street line up.
  dropLast([&](size_t i) { return lines[i].kind == Kind::Address && lines[i].part == 'A'; });
  for (const Line& l : lines)
    if (out.lines.size() < count) out.lines << l.text;
    else out.leftOut << l.text;
  return out;
}

}  // namespace postal
