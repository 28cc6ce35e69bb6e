// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contact list as it shows on screen: each field of a row in its own column, in the
// list's font, and the heading box lined up over the columns.
#include <QFontMetricsF>
#include <QStyledItemDelegate>

#include <vector>

class QLineEdit;
class QListView;

// A dialog unit of a font in pixels: a quarter of its average character width, the average
// taken over the 52 letters as the classic list box measured it.
double dialogUnitPx(const QFont& font);

// A row's fields as the list draws them: field k from column k to one blank's width before
// column k + 1 (the last to `rowWidthPx`), trimmed and elided with "…" to fit. `stopsPx` are
// where columns 1 to 6 begin, from the start of the row's text.
struct ListCell {
  double leftPx, widthPx;
  QString text;
};
std::vector<ListCell> listCells(const QString& row, const QFontMetricsF& metrics, const std::vector<double>& stopsPx,
                                double rowWidthPx);

class ListColumnDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Every row as wide as the columns up to a usual e-mail address.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Columns where the heading's names stand (until then, kListColumns of the list's font).
  void setColumns(std::vector<double> stopsPx, double rowWidthPx);

 private:
  std::vector<double> stops_;
  double rowWidth_ = 0;
};

// Font, columns and selection rules of the list view showing the contacts.
void setUpContactListWidget(QListView* list);

// The heading's characters spaced a little wider (its text unchanged) so that each column under
// a name has room for its field's stored width in average characters; the list's columns then
// start exactly where the heading's names stand.
void alignHeadingWithList(QLineEdit* heading, QListView* list);
