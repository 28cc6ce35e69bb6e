// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PdfNames.h"

#include <QDir>
#include <QFileInfo>

QString nextPdfName(const QString& folder, const QString& stem, const QDate& day) {
  const QString base = QDir(folder).filePath(stem + "-" + day.toString(Qt::ISODate));
  QString name = base + ".pdf";
  // The unnumbered name counts as the first. The loop then tries -2, -3 and so on, and returns the
  // first name that no existing file has.
  for (int n = 2; QFileInfo::exists(name); ++n) name = base + "-" + QString::number(n) + ".pdf";
  return name;
}
