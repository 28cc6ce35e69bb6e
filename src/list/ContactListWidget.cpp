// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ContactListWidget.h"

#include "core/Text.h"
#include "list/ListRows.h"
#include "printing/FontMetrics.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

constexpr int kTextMarginPx = 3;             // between the item's edge and its text
constexpr int kLineEditTextMarginPx = 2;     // Qt's line edit draws its text this far in
// A row's room: the e-mail column and about 36 characters of address.
constexpr int kRowDialogUnits = kListColumns.back() + 4 * 36;

// Where the list's row text begins, in the coordinates of the list's window.
int listTextLeft(const QListView* list) {
  // The viewport's origin is mapped into window coordinates, and the same margin that paint()
  // takes off the item rect is added.
  return list->viewport()->mapTo(list->window(), QPoint(0, 0)).x() + kTextMarginPx;
}

// The line edit's text start is found by taking the style's contents rect, mapping it to the
// window, and adding the widget's text margin and Qt's own inset. It is in the same coordinates as
// listTextLeft, so the two can be subtracted.
int headingTextLeft(const QLineEdit* heading) {
  QStyleOptionFrame option;
  option.initFrom(heading);
  const QRect contents = heading->style()->subElementRect(QStyle::SE_LineEditContents, &option, heading);
  return heading->mapTo(heading->window(), contents.topLeft()).x() + heading->textMargins().left() +
         kLineEditTextMarginPx;
}

}  // namespace

// For example, if the 52 letters measure 364 px, the average is 7 px and a dialog unit is 1.75 px.
double dialogUnitPx(const QFont& font) {
  static const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  return QFontMetricsF(font).horizontalAdvance(letters) / letters.size() / 4;
}

// Fields beyond the last column are dropped. A column that starts closer than one blank to the
// next gets width 0. For example, with stops {100, 150}, a blank of 4 and a row width of 300, the
// cells span 0–96, 100–146 and 150–300.
std::vector<ListCell> listCells(const QString& row, const QFontMetricsF& fm, const std::vector<double>& stops,
                                double rowWidth) {
  std::vector<ListCell> cells;
  const QStringList pieces = row.split(u'\t');
  const double gap = fm.horizontalAdvance(u' ');
  for (qsizetype k = 0; k < pieces.size() && k <= qsizetype(stops.size()); ++k) {
    const double left = k == 0 ? 0 : stops[size_t(k) - 1];
    const double right = k < qsizetype(stops.size()) ? stops[size_t(k)] - gap : rowWidth;
    const double width = std::max(0.0, right - left);
    cells.push_back({left, width, fm.elidedText(text::trim(pieces[k]), Qt::ElideRight, width)});
  }
  return cells;
}

void ListColumnDelegate::setColumns(std::vector<double> stopsPx, double rowWidthPx) {
  stops_ = std::move(stopsPx);
  rowWidth_ = rowWidthPx;
}

// The height comes from the base class, and the width is the row plus the same margins on both
// sides that paint() removes.
QSize ListColumnDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const double row = rowWidth_ > 0 ? rowWidth_ : dialogUnitPx(option.font) * kRowDialogUnits;
  size.setWidth(int(std::ceil(row)) + 2 * kTextMarginPx);
  return size;
}

// The text is cleared so the style draws only the background, selection and focus. The row's cells
// are then drawn by hand, with the painter saved and restored around the font and pen changes.
void ListColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString row = opt.text;
  opt.text.clear();
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  painter->save();
  painter->setFont(opt.font);
  const bool selected = opt.state & QStyle::State_Selected;
  painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  const QRectF rect = QRectF(opt.rect).adjusted(kTextMarginPx, 0, -kTextMarginPx, 0);
  std::vector<double> stops = stops_;
  // Until setColumns runs, the default dialog-unit columns are converted in this item's font.
  if (stops.empty())
    for (int du : kListColumns) stops.push_back(du * dialogUnitPx(opt.font));
  // The item's inner width serves as the row width, so the last field runs to the item's right
  // text edge.
  for (const ListCell& cell : listCells(row, QFontMetricsF(opt.font), stops, rect.width()))
    painter->drawText(QRectF(rect.left() + cell.leftPx, rect.top(), cell.widthPx, rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cell.text);
  painter->restore();
}

// With uniform item sizes the view measures a single row instead of every row. The minimum width
// covers a full row, both margins, both frame sides and a scroll bar.
void setUpContactListWidget(QListView* list) {
  QFont font(QString::fromLatin1(fontMetrics("MS Sans Serif").family));
  font.setPointSizeF(9.75);
  list->setFont(font);
  list->setItemDelegate(new ListColumnDelegate(list));
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setUniformItemSizes(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setMinimumWidth(int(dialogUnitPx(font) * kRowDialogUnits) + 2 * kTextMarginPx + 2 * list->frameWidth() +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// If any name is missing, or is not found after the one before it, the function returns with
// nothing changed.
void alignHeadingWithList(QLineEdit* heading, QListView* list) {
  // The column names of the heading, in row order, and the stored width each column holds.
  static constexpr int widths[] = {16, 2, 10, 15, 15};
  const QString text = heading->text();
  std::vector<qsizetype> at;  // where each name but the first begins in the text
  qsizetype from = listHeadingName(0).size();
  for (int column = 1; column < int(kListHeadingColumns.size()); ++column) {
    at.push_back(text.indexOf(listHeadingName(column), from));
    if (at.back() < 0) return;
    from = at.back() + listHeadingName(column).size();
  }
  QFont font = heading->font();
  // The spacing is reset so that the measurements are natural even when the heading was spaced by
  // an earlier call.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  // Spaced by fractions of a pixel: advances must not be rounded to whole pixels.
  font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF natural(font), rows(list->font());
  auto naturalX = [&](qsizetype chars) { return natural.horizontalAdvance(text.left(chars)); };
  const double average = 4 * dialogUnitPx(list->font()), gap = rows.horizontalAdvance(u' ');
  double spacing = 0;
  // For each pair of neighbouring names, the shortfall is spread over the characters between them,
  // and the largest result wins. For example, a needed 10·7 + 3 = 73 px against a natural 50 px
  // over 10 characters gives 2.3 px. The spacing never goes below 0.
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    const double room = naturalX(at[k + 1]) - naturalX(at[k]);
    spacing = std::max(spacing, (widths[k] * average + gap - room) / double(at[k + 1] - at[k]));
  }
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  heading->setFont(font);
  const double offset = headingTextLeft(heading) - listTextLeft(list);
  std::vector<double> stops;
  // AbsoluteSpacing adds `spacing` after every character, so `chars` characters are shifted by
  // `spacing` × `chars`.
  for (qsizetype chars : at) stops.push_back(offset + naturalX(chars) + spacing * double(chars));
  // The e-mail column holds about 36 characters of address.
  const double rowWidth = stops.back() + 36 * average;
  // Only a ListColumnDelegate takes the stops; the minimum width is applied either way.
  if (auto* delegate = dynamic_cast<ListColumnDelegate*>(list->itemDelegate())) delegate->setColumns(stops, rowWidth);
  list->setMinimumWidth(int(std::ceil(rowWidth)) + 2 * kTextMarginPx + 2 * list->frameWidth() +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  heading->setMinimumWidth(int(std::ceil(headingTextLeft(heading) - heading->mapTo(heading->window(), QPoint()).x() +
                                         naturalX(text.size()) + spacing * double(text.size()))) +
                           8);
  // setColumns does not repaint, so the rows are redrawn here with the new stops.
  list->viewport()->update();
}
