#include "list/ContactListWidget.h"

#include "list/ListRows.h"
#include "printing/FontMetrics.h"

#include <QApplication>
#include <QListView>
#include <QPainter>

namespace {
constexpr int kTextMarginPx = 3;
}  // namespace

TabStopDelegate::TabStopDelegate(const std::vector<int>& stops, QObject* parent)
    : QStyledItemDelegate(parent), stops_(stops) {}

std::vector<int> TabStopDelegate::stopsPx(const QFont& font) const {
  const int average = QFontMetrics(font).averageCharWidth();
  std::vector<int> out;
  for (int dlu : stops_) out.push_back(dlu * average / 4);
  return out;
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
  const QFontMetrics fm(opt.font);
  const std::vector<int> stops = stopsPx(opt.font);
  const QRect rect = opt.rect.adjusted(kTextMarginPx, 0, -kTextMarginPx, 0);
  int x = 0;
  const QStringList pieces = row.split(u'\t');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0) {
      // On to the first stop beyond what is drawn; past the last stop, one blank further.
      auto stop = std::find_if(stops.begin(), stops.end(), [&](int s) { return s > x; });
      x = stop != stops.end() ? *stop : x + fm.horizontalAdvance(u' ');
    }
    if (x > rect.width()) break;
    painter->drawText(QRect(rect.left() + x, rect.top(), rect.width() - x, rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
    x += fm.horizontalAdvance(pieces[i]);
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
}
