// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/TemplateFiles.h"

#include "printing/PrintSurface.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cmath>

// A two-letter unit suffix sets the scale, and a bare number is taken as points. For example,
// "1.5in" gives 108 and "25.4mm" gives 72. Unparseable, non-finite, negative or over 1e5 values
// give -1.
double templateLengthPt(QStringView text) {
  struct Unit {
    const char* suffix;
    double pt;
  };
  static constexpr Unit kUnits[] = {{"in", 72}, {"mm", 72 / 25.4}, {"cm", 72 / 2.54}, {"pt", 1}};
  QStringView number = text.trimmed();
  double scale = 1;
  for (const Unit& u : kUnits)
    if (number.endsWith(QLatin1String(u.suffix))) {
      // chop(2) works because every suffix in kUnits is two letters long.
      number.chop(2);
      scale = u.pt;
      break;
    }
  bool ok = false;
  const double value = number.toDouble(&ok);
  if (!ok || !std::isfinite(value) || value < 0 || value > 1e5) return -1;
  return value * scale;
}

namespace {

// Any other paper id gives 0, which makes readTemplate mark the product unusable.
int paperOf(QStringView id) {
  if (id == u"A4") return paper::A4;
  if (id == u"US-Letter") return paper::Letter;
  return 0;
}

// A product is kept only when its labels lie on its paper and do not overlap.
bool sensible(const LabelSheet& s) {
  // The pitch may fall short of the label size by up to 0.5 pt, and the last label may pass the
  // page by up to 1 pt. This allows for rounding in published dimensions.
  const QSizeF page = s.paperSizePt();
  if (s.widthPt <= 0 || s.heightPt <= 0 || s.columns < 1 || s.rows < 1 || s.count() > 1000) return false;
  if (s.columns > 1 && s.pitchXPt < s.widthPt - 0.5) return false;
  if (s.rows > 1 && s.pitchYPt < s.heightPt - 0.5) return false;
  const QRectF last = s.label(s.count() - 1);
  return last.right() <= page.width() + 1 && last.bottom() <= page.height() + 1;
}

// part and equiv are kept apart from the sheet because the final name is only formed after equiv
// links are resolved in readTemplates.
struct Entry {
  LabelSheet sheet;
  QString part, equiv;
  bool usable = false;  // a rectangular product in one layout on a paper we print on
};

// Reads one <Template> element, the reader on its start.
Entry readTemplate(QXmlStreamReader& xml) {
  Entry e;
  const QXmlStreamAttributes a = xml.attributes();
  e.sheet.brand = a.value("brand").toString().trimmed();
  e.part = a.value("part").toString().trimmed();
  e.equiv = a.value("equiv").toString().trimmed();
  e.sheet.description = a.value("_description").toString().trimmed();
  e.sheet.paperSize = paperOf(a.value("size"));
  int shapes = 0, layouts = 0;
  bool rectangle = false, lengthsOk = true;
  // A missing attribute counts as 0. An unreadable one returns -1 and clears lengthsOk, which
  // makes the whole product unusable.
  auto length = [&](const QXmlStreamAttributes& at, const char* name) {
    const double v = at.hasAttribute(name) ? templateLengthPt(at.value(name)) : 0;
    if (v < 0) lengthsOk = false;
    return v;
  };
  while (xml.readNextStartElement()) {
    const QStringView name = xml.name();
    if (name.startsWith(u"Label-")) {
      ++shapes;
      // rectangle reflects the last Label- element seen. More than one shape fails the shapes == 1
      // test anyway.
      rectangle = name == u"Label-rectangle";
      const QXmlStreamAttributes r = xml.attributes();
      e.sheet.widthPt = length(r, "width");
      e.sheet.heightPt = length(r, "height");
      e.sheet.radiusPt = length(r, "round");
      // Every child of the label element is skipped after reading, Layout included, so the reader
      // ends each pass on that child's end tag.
      while (xml.readNextStartElement()) {
        if (xml.name() == u"Layout") {
          ++layouts;
          const QXmlStreamAttributes l = xml.attributes();
          e.sheet.columns = l.value("nx").toInt();
          e.sheet.rows = l.value("ny").toInt();
          e.sheet.leftPt = length(l, "x0");
          e.sheet.topPt = length(l, "y0");
          e.sheet.pitchXPt = length(l, "dx");
          e.sheet.pitchYPt = length(l, "dy");
        }
        xml.skipCurrentElement();
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  // Every test must pass: exactly one shape, a rectangle, exactly one layout, readable lengths, a
  // known paper, and a sheet that passes sensible().
  e.usable = shapes == 1 && rectangle && layouts == 1 && lengthsOk && e.sheet.paperSize != 0 && sensible(e.sheet);
  return e;
}

}  // namespace

// There are two passes. The first collects every Template. The second lets an equiv entry copy the
// layout of a usable entry with the same brand anywhere in the file, keeping its own brand. When a
// brand and part repeat, byPart keeps the later usable one. An equiv naming nothing usable is
// dropped.
std::vector<LabelSheet> readTemplates(const QByteArray& bytes) {
  std::vector<Entry> entries;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd() && !xml.hasError()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Template") continue;
    Entry e = readTemplate(xml);
    // A broken file keeps the products read before the fault, not the one it broke off.
    if (!xml.hasError() && !e.part.isEmpty() && !e.sheet.brand.isEmpty()) entries.push_back(std::move(e));
  }
  QHash<QString, qsizetype> byPart;
  for (qsizetype i = 0; i < qsizetype(entries.size()); ++i)
    if (entries[i].usable) byPart.insert(entries[i].sheet.brand + '\n' + entries[i].part, i);
  std::vector<LabelSheet> out;
  for (Entry& e : entries) {
    if (!e.equiv.isEmpty()) {
      const auto it = byPart.constFind(e.sheet.brand + '\n' + e.equiv);
      if (it == byPart.cend()) continue;
      const QString brand = e.sheet.brand;
      e.sheet = entries[*it].sheet;
      e.sheet.brand = brand;
    } else if (!e.usable) {
      continue;
    }
    e.sheet.name = e.sheet.brand + ' ' + e.part;
    out.push_back(e.sheet);  // a copy: a later equiv entry may still name this one
  }
  return out;
}

// Folders come in the order QStandardPaths gives. That order decides which copy of a repeated
// product buildCatalogue keeps.
QStringList templateFolders() {
  return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "libglabels-3.0/templates",
                                   QStandardPaths::LocateDirectory);
}

// Within a folder, files are read in name order and their products appended. A file that cannot be
// opened is skipped, without failing the others.
std::vector<LabelSheet> readTemplateFolders(const QStringList& folders) {
  std::vector<LabelSheet> out;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*-templates.xml"}, QDir::Files, QDir::Name)) {
      QFile file(dir.filePath(name));
      // A file too large to be a template list is someone else's; it is not read.
      if (file.size() > 16 * 1024 * 1024 || !file.open(QIODevice::ReadOnly)) continue;
      std::vector<LabelSheet> read = readTemplates(file.readAll());
      std::move(read.begin(), read.end(), std::back_inserter(out));
    }
  }
  return out;
}
