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
constexpr int kDefaultTabDialogUnits = 32;   // eight average characters
constexpr int kLineEditTextMarginPx = 2;     // Qt's line edit draws its text this far in
// A row's room: the e-mail column (ten default tabs in) and about 36 characters of address.
constexpr int kRowDialogUnits = 10 * kDefaultTabDialogUnits + 4 * 36;

// Where the list's row text begins, in the coordinates of the list's window.
int listTextLeft(const QListView* list) {
  return list->viewport()->mapTo(list->window(), QPoint(0, 0)).x() + kTextMarginPx;
}

int headingTextLeft(const QLineEdit* heading) {
  QStyleOptionFrame option;
  option.initFrom(heading);
  const QRect contents = heading->style()->subElementRect(QStyle::SE_LineEditContents, &option, heading);
  return heading->mapTo(heading->window(), contents.topLeft()).x() + heading->textMargins().left() +
         kLineEditTextMarginPx;
}

// How far a field moves the next one on: its text, but never less than its full stored width
// in blanks. The stops were set for the classic font, whose digits were narrower: a phone
// number and its padding, added up in this font, would overrun the next stop on some rows
// and not on others. Taken as the wider of the two, every row's fields reach the same stops.
double fieldWidthPx(const QFontMetricsF& fm, const QString& field) {
  return std::max(fm.horizontalAdvance(text::rtrim(field)), fm.horizontalAdvance(u' ') * double(field.size()));
}

}  // namespace

double dialogUnitPx(const QFont& font) {
  static const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  return QFontMetricsF(font).horizontalAdvance(letters) / letters.size() / 4;
}

TabStopDelegate::TabStopDelegate(const std::vector<int>& stops, QObject* parent)
    : QStyledItemDelegate(parent), stops_(stops) {}

double TabStopDelegate::nextStopPx(double x, double unit) const {
  for (int stop : stops_)
    if (stop * unit > x) return stop * unit;
  const double every = kDefaultTabDialogUnits * unit;
  return (std::floor(x / every) + 1) * every;
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setWidth(int(dialogUnitPx(option.font) * kRowDialogUnits) + 2 * kTextMarginPx);
  return size;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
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
  const QFontMetricsF fm(opt.font);
  const double unit = dialogUnitPx(opt.font);
  const QRectF rect = QRectF(opt.rect).adjusted(kTextMarginPx, 0, -kTextMarginPx, 0);
  double x = 0;
  const QStringList pieces = row.split(u'\t');
  for (qsizetype i = 0; i < pieces.size() && x < rect.width(); ++i) {
    if (i > 0) x = nextStopPx(x, unit);
    painter->drawText(QRectF(rect.left() + x, rect.top(), rect.width() - x, rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
    x += fieldWidthPx(fm, pieces[i]);
  }
  painter->restore();
}

void setUpContactListWidget(QListView* list) {
  QFont font(QString::fromLatin1(fontMetrics("MS Sans Serif").family));
  font.setPointSizeF(9.75);
  list->setFont(font);
  list->setItemDelegate(new TabStopDelegate({kListTabStops.begin(), kListTabStops.end()}, list));
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setUniformItemSizes(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setMinimumWidth(int(dialogUnitPx(font) * kRowDialogUnits) + 2 * kTextMarginPx + 2 * list->frameWidth() +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void alignHeadingWithList(QLineEdit* heading, const QListView* list) {
  QFont font = heading->font();
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  // Spaced by fractions of a pixel: advances must not be rounded to whole pixels.
  font.setHintingPreference(QFont::PreferNoHinting);
  const QString before = heading->text().section("City", 0, 0);
  if (before.isEmpty() || before == heading->text()) return;
  const double target = listTextLeft(list) + kListTabStops[0] * dialogUnitPx(list->font());
  const double natural = headingTextLeft(heading) + QFontMetricsF(font).horizontalAdvance(before);
  font.setLetterSpacing(QFont::AbsoluteSpacing, (target - natural) / double(before.size()));
  heading->setFont(font);
}
