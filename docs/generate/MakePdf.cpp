// SPDX-License-Identifier: GPL-3.0-or-later
// Makes one of the shipped PDF documents from Markdown sources:
//   zentrova_makepdf OUT.pdf TITLE BASEDIR SOURCE.md [SOURCE.md ...]
// The sources are joined in the order given; pictures are looked up in BASEDIR. Each
// first-level heading after the first starts a new page, and pictures are scaled to fit the
// text width. The layout is QTextDocument's, printed into a letter-size PDF.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <cstdio>

namespace {

QString readSources(const QStringList& paths) {
  QString markdown;
  for (const QString& path : paths) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "zentrova_makepdf: cannot read %s\n", qPrintable(path));
      std::exit(1);
    }
    markdown += QString::fromUtf8(f.readAll()) + "\n\n";
  }
  return markdown;
}

// Chapters on pages of their own, sections spaced from what precedes them; pictures no wider than the text (and a little smaller
// than their pixels, which reads better on paper).
void paginate(QTextDocument& doc, const QString& baseDir, qreal textWidth) {
  bool first = true;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    if (block.blockFormat().headingLevel() > 1) {  // air above a section, below a table
      QTextBlockFormat f = block.blockFormat();
      f.setTopMargin(14);
      cursor.setBlockFormat(f);
    }
    if (block.blockFormat().headingLevel() == 1) {
      if (!first) {
        QTextBlockFormat f = block.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(f);
      }
      first = false;
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat image = fragment.charFormat().toImageFormat();
      const QImage picture(baseDir + "/" + image.name());
      if (picture.isNull()) {
        std::fprintf(stderr, "zentrova_makepdf: missing picture %s\n", qPrintable(image.name()));
        std::exit(1);
      }
      const qreal width = std::min<qreal>(picture.width() * 0.8, textWidth);
      image.setWidth(width);
      image.setHeight(width * picture.height() / picture.width());
      QTextCursor select(&doc);
      select.setPosition(fragment.position());
      select.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      select.setCharFormat(image);
    }
  }
}

// Tables across the text width with single rules, a little air in the cells and a shaded
// heading row.
void styleTables(QTextDocument& doc) {
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    QTextTableFormat f = table->format();
    f.setBorderCollapse(true);
    f.setBorder(0.5);
    f.setBorderBrush(QColor(150, 150, 150));
    f.setCellPadding(2);
    f.setCellSpacing(0);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setHeaderRowCount(1);  // repeated on each page the table runs onto
    table->setFormat(f);
    for (int column = 0; column < table->columns(); ++column) {
      QTextTableCell cell = table->cellAt(0, column);
      QTextCharFormat shade = cell.format();
      shade.setBackground(QColor(232, 232, 232));
      cell.setFormat(shade);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: zentrova_makepdf OUT.pdf TITLE BASEDIR SOURCE.md [SOURCE.md ...]\n");
    return 2;
  }
  const QString out = args[0], title = args[1], baseDir = args[2];

  QPdfWriter pdf(out);
  pdf.setTitle(title);
  pdf.setCreator("Zentrova");
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));

  QTextDocument doc;
  QFont font("Liberation Sans");
  font.setPointSizeF(10);
  doc.setDefaultFont(font);
  doc.setBaseUrl(QUrl::fromLocalFile(baseDir + "/"));
  doc.setMarkdown(readSources(args.mid(3)), QTextDocument::MarkdownDialectGitHub);
  // print() keeps 2 cm margins of its own, and lays the text out in units of 1/96 inch.
  const qreal textWidth = (8.5 - 2 * 2 / 2.54) * 96;
  paginate(doc, baseDir, textWidth);
  styleTables(doc);
  doc.print(&pdf);
  return QFileInfo(out).size() > 0 ? 0 : 1;
}
