// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/SheetCatalogue.h"

#include "core/Settings.h"
#include "printing/LocalPaper.h"
#include "printing/PrintSurface.h"
#include "printing/TemplateFiles.h"

#include <QSet>
#include <algorithm>

namespace {

// The 30-up sheet's barcode columns as its label table gives them (its typed-label places and
// every barcode row derive from the record).
const BarcodeColumns kAddressBarcodeColumns{{2, 27, 52}, {0, 24, 49}};

// There are 72 points to the inch and 25.4 mm to the inch, so kMm is about 2.835 points per
// millimetre.
constexpr double kIn = 72, kMm = 72 / 25.4;

// One built-in record, in the unit its maker publishes. buildBuiltIns turns every length into
// points.
struct Product {
  const char* name;
  const char* description;
  int paperSize;
  double unit;  // kIn or kMm: the unit the maker publishes the dimensions in
  double width, height;
  int columns, rows;
  double left, top, pitchX, pitchY, radius;
  const BarcodeColumns* barcodeColumns = nullptr;
};

// Label size, count across and down, first label's corner, pitch, corner radius.
const Product kProducts[] = {
    {"5160", "Address labels", paper::Letter, kIn, 2.625, 1, 3, 10, 0.1875, 0.5, 2.75, 1, 0.0625, &kAddressBarcodeColumns},
    {"8160", "Address labels (inkjet)", paper::Letter, kIn, 2.625, 1, 3, 10, 0.1875, 0.5, 2.75, 1, 0.0625, &kAddressBarcodeColumns},
    {"5161", "Address labels", paper::Letter, kIn, 4, 1, 2, 10, 0.15625, 0.5, 4.1875, 1, 0.0625},
    {"5162", "Address labels", paper::Letter, kIn, 4, 4.0 / 3, 2, 7, 0.15625, 5.0 / 6, 4.1875, 4.0 / 3, 0.0625},
    {"5163", "Shipping labels", paper::Letter, kIn, 4, 2, 2, 5, 0.15625, 0.5, 4.1875, 2, 0.125},
    {"5164", "Shipping labels", paper::Letter, kIn, 4, 10.0 / 3, 2, 3, 0.15625, 0.5, 4.1875, 10.0 / 3, 0.125},
    {"5167", "Return address labels", paper::Letter, kIn, 1.75, 0.5, 4, 20, 0.28125, 0.5, 2.0625, 0.5, 0.0625},
    {"5195", "Return address labels", paper::Letter, kIn, 1.75, 2.0 / 3, 4, 15, 0.3, 0.5, 2.05, 2.0 / 3, 0.0625},
    {"L7159", "Address labels", paper::A4, kMm, 63.5, 33.9, 3, 8, 7.25, 12.9, 66, 33.9, 3},
    {"L7160", "Address labels", paper::A4, kMm, 63.5, 38.1, 3, 7, 7.25, 15.15, 66, 38.1, 3},
    {"J8160", "Address labels (inkjet)", paper::A4, kMm, 63.5, 38.1, 3, 7, 7.25, 15.15, 66, 38.1, 3},
    {"L7161", "Address labels", paper::A4, kMm, 63.5, 46.6, 3, 6, 7.25, 8.7, 66, 46.6, 3},
    {"L7162", "Address labels", paper::A4, kMm, 99.1, 33.9, 2, 8, 4.65, 12.9, 101.6, 33.9, 3},
    {"L7163", "Address labels", paper::A4, kMm, 99.1, 38.1, 2, 7, 4.65, 15.15, 101.6, 38.1, 3},
    {"L7651", "Mini address labels", paper::A4, kMm, 38.1, 21.2, 5, 13, 4.75, 10.7, 40.6, 21.2, 1.5},
};

// Each length is multiplied by its record's unit, while counts and paper are copied as they are.
// For example, 5160's width is 2.625 × 72 = 189 pt, and L7159's is 63.5 × 2.835 ≈ 180 pt. The
// brand is the same for every record.
std::vector<LabelSheet> buildBuiltIns() {
  std::vector<LabelSheet> out;
  for (const Product& s : kProducts) {
    LabelSheet sheet;
    sheet.brand = "Avery";
    sheet.name = QString::fromLatin1(s.name);
    sheet.description = QString::fromLatin1(s.description);
    sheet.paperSize = s.paperSize;
    sheet.widthPt = s.width * s.unit;
    sheet.heightPt = s.height * s.unit;
    sheet.columns = s.columns;
    sheet.rows = s.rows;
    sheet.leftPt = s.left * s.unit;
    sheet.topPt = s.top * s.unit;
    sheet.pitchXPt = s.pitchX * s.unit;
    sheet.pitchYPt = s.pitchY * s.unit;
    sheet.radiusPt = s.radius * s.unit;
    sheet.barcodeColumns = s.barcodeColumns;
    out.push_back(std::move(sheet));
  }
  return out;
}

// simplified() trims the ends and collapses inner whitespace, then letter case is dropped. So "
// Avery   5160 " and "avery 5160" give the same key.
QString key(const QString& name) { return name.simplified().toLower(); }

// Both the bare name and "brand name" of each built-in are reserved. A template product, named
// brand + ' ' + part by readTemplates, therefore cannot take the name of a built-in with the same
// brand and number.
std::vector<LabelSheet> buildCatalogue() {
  std::vector<LabelSheet> out = builtInSheets();
  QSet<QString> taken;
  for (const LabelSheet& s : out) {
    taken.insert(key(s.name));
    taken.insert(key(s.brand + ' ' + s.name));
  }
  // Several folders may hold the same files; the first one read wins, as built-ins do.
  for (LabelSheet& s : readTemplateFolders(templateFolders())) {
    // A template name already taken, by a built-in or by an earlier template, is dropped. Only the
    // first product of each name is kept.
    if (taken.contains(key(s.name))) continue;
    taken.insert(key(s.name));
    out.push_back(std::move(s));
  }
  return out;
}

// This is the Levenshtein distance kept in one row. row[j] holds the cost of turning a's first i
// characters into b's first j. diagonal carries the previous row's row[j-1], which the update has
// already overwritten. For example, "5106" and "5160" are 2 apart.
int editDistance(const QString& a, const QString& b) {
  std::vector<int> row(b.size() + 1);
  for (qsizetype j = 0; j <= b.size(); ++j) row[j] = int(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = int(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

// The function-local static is built once, on the first call, and lives for the whole run.
// References and pointers into it stay valid.
const std::vector<LabelSheet>& builtInSheets() {
  static const std::vector<LabelSheet> sheets = buildBuiltIns();
  return sheets;
}

// The template folders are read on the first call only. Files added later are not seen by this
// process.
const std::vector<LabelSheet>& labelSheets() {
  static const std::vector<LabelSheet> sheets = buildCatalogue();
  return sheets;
}

// The built-in list is searched first, and only there is "brand name" accepted. Template names
// already include their brand, so matching the name covers them. A built-in found here points into
// builtInSheets, not into labelSheets' copy.
const LabelSheet* findSheet(const QString& name) {
  const QString wanted = key(name);
  // Built-ins first: their names are known without reading any file.
  for (const auto* list : {&builtInSheets(), &labelSheets()})
    for (const LabelSheet& s : *list)
      if (key(s.name) == wanted || (list == &builtInSheets() && key(s.brand + ' ' + s.name) == wanted)) return &s;
  return nullptr;
}

// This never fails. If neither the name nor the fallback is known, the first built-in record
// (5160) is used.
const LabelSheet& sheetOrDefault(const QString& name, const QString& fallback) {
  if (const LabelSheet* s = findSheet(name)) return *s;
  if (const LabelSheet* s = findSheet(fallback)) return *s;
  return builtInSheets().front();
}

// A key that contains the typed text, or is contained in it, scores -1 and so sorts before every
// real distance. stable_sort keeps catalogue order among equal scores. For example, "516" gives
// 5160, 5161 and 5162. An empty name is contained in every key, giving the first names in
// catalogue order. A count of 0 or less gives an empty list.
QStringList closestSheetNames(const QString& name, int count) {
  const QString wanted = key(name);
  std::vector<std::pair<int, QString>> scored;
  for (const LabelSheet& s : labelSheets()) {
    const QString k = key(s.name);
    // A name that holds what was typed, or is held by it, is nearer than any spelling.
    const int d = (k.contains(wanted) || wanted.contains(k)) ? -1 : editDistance(wanted, k);
    scored.emplace_back(d, s.name);
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList out;
  for (const auto& [d, n] : scored) {
    if (out.size() >= count) break;
    out << n;
  }
  return out;
}

// A4 products are shown in millimetres to one decimal and all others in inches to two, for example
// "63.5 x 38.1 mm" or "2.63 x 1.00 in". The article becomes "an" only for A4. Blank brand, name or
// description parts are left out.
QString sheetDetails(const LabelSheet& s) {
  const bool mm = s.paperSize == paper::A4;
  const double unit = mm ? 72 / 25.4 : 72;
  const QString size = QString("%1 x %2 %3")
                           .arg(s.widthPt / unit, 0, 'f', mm ? 1 : 2)
                           .arg(s.heightPt / unit, 0, 'f', mm ? 1 : 2)
                           .arg(mm ? "mm" : "in");
  QStringList name;
  for (const QString& part : {s.brand, s.name, s.description})
    if (!part.trimmed().isEmpty()) name << part.trimmed();
  return QString("%1: %2, %3 on a%4 %5 sheet")
      .arg(name.join(u' '), size)
      .arg(s.count())
      .arg(mm ? "n" : "", s.paperName());
}

// If the setting is unset or names no known sheet, the locale paper's sheet is used, then the
// first built-in.
const LabelSheet& savedLabelSheet() {
  return sheetOrDefault(Settings().get(setting::kLabelSheet), QString::fromLatin1(localPaper().labelSheet));
}

void saveLabelSheet(const QString& name) { Settings().set(setting::kLabelSheet, name); }

// The line is tab-separated and always gives both units, whatever the paper. For example, 5160's
// 189 pt width gives 66.7 mm and 2.63 in.
QString sheetSummary(const LabelSheet& s) {
  return QString("%1\t%2\t%3\t%4 x %5 mm\t%6 x %7 in\t%8")
      .arg(s.name, s.paperName())
      .arg(s.count())
      .arg(s.widthPt / 72 * 25.4, 0, 'f', 1)
      .arg(s.heightPt / 72 * 25.4, 0, 'f', 1)
      .arg(s.widthPt / 72, 0, 'f', 2)
      .arg(s.heightPt / 72, 0, 'f', 2)
      .arg(s.description);
}
