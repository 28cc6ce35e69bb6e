#pragma once
// The contact list as it shows on screen: rows drawn with the list's tab stops, each TAB
// moving on to the first stop beyond the text already drawn, in the list's font.
#include <QStyledItemDelegate>

#include <vector>

class QListView;

class TabStopDelegate : public QStyledItemDelegate {
 public:
  // Stops in dialog units: a quarter of the font's average character width each.
  TabStopDelegate(const std::vector<int>& stopsDialogUnits, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The stops in pixels of a font.
  std::vector<int> stopsPx(const QFont& font) const;

 private:
  std::vector<int> stops_;
};

// Font, tab stops and selection rules of the list view showing the contacts.
void setUpContactListWidget(QListView* list);
