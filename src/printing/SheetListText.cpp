// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/SheetListText.h"

#include "printing/SheetCatalogue.h"

#include <QStringList>

#include <algorithm>

namespace {

// Exact double comparison holds here because built-ins with the same literals and unit convert to
// the same value. Description and radius are not compared, so 5160 "Address labels" and 8160
// "(inkjet)" share a layout.
bool sameLayout(const LabelSheet& a, const LabelSheet& b) {
  return a.paperSize == b.paperSize && a.widthPt == b.widthPt && a.heightPt == b.heightPt &&
         a.columns == b.columns && a.rows == b.rows && a.leftPt == b.leftPt && a.topPt == b.topPt &&
         a.pitchXPt == b.pitchXPt && a.pitchYPt == b.pitchYPt;
}

// The built-in sheets in catalogue order, each with the later ones of the same layout.
std::vector<std::vector<const LabelSheet*>> layoutGroups() {
  // The first sheet of each layout opens a group, and later matches are appended to it. Groups
  // therefore keep the catalogue order of their first members.
  std::vector<std::vector<const LabelSheet*>> groups;
  for (const LabelSheet& sheet : builtInSheets()) {
    auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return sameLayout(*g.front(), sheet); });
    if (same != groups.end())
      same->push_back(&sheet);
    else
      groups.push_back({&sheet});
  }
  return groups;
}

QString names(const std::vector<const LabelSheet*>& group, const QString& joint) {
  QStringList out;
  for (const LabelSheet* s : group) out << s->name;
  return out.join(joint);
}

// "a, b and c"
QString listed(const QStringList& items) {
  // No items give "", one gives that item, and two give "a and b". Only the last pair is joined by
  // "and".
  if (items.size() < 2) return items.join(QString());
  return QStringList(items.mid(0, items.size() - 1)).join(", ") + " and " + items.back();
}

}  // namespace

// Groups are sorted under their paper in order of first appearance. Each group's names are joined
// with "/", so L7160 and J8160 become "L7160/J8160" in the A4 part.
QString builtInSheetsSentence() {
  QStringList papers, order;
  std::vector<QStringList> byPaper;
  for (const auto& group : layoutGroups()) {
    const QString paper = group.front()->paperName();
    qsizetype k = papers.indexOf(paper);
    if (k < 0) {
      papers << paper;
      byPaper.emplace_back();
      k = papers.size() - 1;
    }
    byPaper[size_t(k)] << names(group, "/");
  }
  QStringList parts;
  for (qsizetype k = 0; k < papers.size(); ++k) parts << "the " + papers[k] + " sheets " + listed(byPaper[size_t(k)]);
  return parts.join(", and ");
}

// One row is made per layout group. The size, count and description come from the group's first
// sheet, so a later member's own description is not shown.
QString builtInSheetsTable() {
  QString table = "| Sheet | Paper | Labels | Label size | Use |\n|---|---|---|---|---|\n";
  for (const auto& group : layoutGroups()) {
    const LabelSheet& s = *group.front();
    table += QString("| %1 | %2 | %3 | %4 x %5 in (%6 x %7 mm) | %8 |\n")
                 .arg(names(group, ", "), s.paperName())
                 .arg(s.count())
                 .arg(s.widthPt / 72, 0, 'f', 2)
                 .arg(s.heightPt / 72, 0, 'f', 2)
                 .arg(s.widthPt / 72 * 25.4, 0, 'f', 1)
                 .arg(s.heightPt / 72 * 25.4, 0, 'f', 1)
                 .arg(s.description);
  }
  return table;
}
