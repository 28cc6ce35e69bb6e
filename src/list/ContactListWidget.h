#pragma once
// The contact list as it shows on screen: rows drawn with the list's tab stops, each TAB
// moving on to the first stop beyond the text already drawn, in the list's font, and the
// heading box lined up over the columns.
#include <QStyledItemDelegate>

#include <vector>

class QLineEdit;
class QListView;

// A dialog unit of a font in pixels: a quarter of its average character width, the average
// taken over the 52 letters as the classic list box measured it.
double dialogUnitPx(const QFont& font);

class TabStopDelegate : public QStyledItemDelegate {
 public:
  // Stops in dialog units. Past the last one, a TAB goes on to the next multiple of eight
  // average characters (32 dialog units), as tabs expand by default.
  TabStopDelegate(const std::vector<int>& stopsDialogUnits, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Every row as wide as the columns up to a usual e-mail address.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Where a TAB at x (pixels from the text's start) moves to, in a font's dialog units.
  double nextStopPx(double x, double unitPx) const;

 private:
  std::vector<int> stops_;
};

// Font, tab stops and selection rules of the list view showing the contacts.
void setUpContactListWidget(QListView* list);

// The heading's characters spaced a little wider (its text unchanged) so that its column names
// stand over the list's columns: the heading was spaced for the list's tab stops in the
// classic fonts, whose proportions this font keeps.
void alignHeadingWithList(QLineEdit* heading, const QListView* list);
