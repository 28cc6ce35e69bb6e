// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ContactListModel.h"

#include <algorithm>

namespace {
// Beyond this many pasted rows one merge is quicker than inserting them one by one.
constexpr qsizetype kInsertOneByOne = 64;
}  // namespace

int ContactListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(entries_.size());
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(entries_.size())) return {};
  const ListEntry& e = entries_[size_t(index.row())];
  if (role == Qt::DisplayRole) return shownListRow(e);
  // A screen reader hears each field with its column's name, not a row of blanks and tabs.
  if (role == Qt::AccessibleTextRole) return spokenListRow(e.text);
  if (role == RecordRole) return e.record;
  return {};
}

void ContactListModel::add(std::vector<ListEntry> sorted) {
  if (sorted.empty()) return;
  if (sorted.size() <= size_t(kInsertOneByOne) && !entries_.empty()) {
    for (ListEntry& e : sorted) {
      const int at = int(sortedPosition(entries_, e.text));
      beginInsertRows({}, at, at);
      entries_.insert(entries_.begin() + at, std::move(e));
      endInsertRows();
    }
    return;
  }
  beginResetModel();
  mergeListEntries(entries_, std::move(sorted));
  endResetModel();
}

void ContactListModel::addPasted(const QStringList& texts) {
  std::vector<ListEntry> pasted;
  pasted.reserve(size_t(texts.size()));
  for (const QString& t : texts) pasted.push_back({t, 0});
  sortListEntries(pasted);
  add(std::move(pasted));
}

void ContactListModel::remove(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // From the last row to the first, a run of neighbours at a time.
  int end = int(rows.size());
  while (end > 0) {
    int begin = end - 1;
    while (begin > 0 && rows[begin - 1] == rows[begin] - 1) --begin;
    const int first = rows[begin], last = rows[end - 1];
    if (first >= 0 && last < int(entries_.size())) {
      beginRemoveRows({}, first, last);
      entries_.erase(entries_.begin() + first, entries_.begin() + last + 1);
      endRemoveRows();
    }
    end = begin;
  }
}

void ContactListModel::clear() {
  beginResetModel();
  entries_.clear();
  endResetModel();
}
