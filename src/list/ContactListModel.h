// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the contact list as a model for a list view: loaded once, already sorted, so
// a list of 100,000 contacts shows at once and scrolls without work. Rows added later (Paste)
// go to their sorted place; rows can be removed (Cut). Each row keeps its record number.
#include "list/ContactList.h"

#include <QAbstractListModel>

class ContactListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int RecordRole = Qt::UserRole;

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const std::vector<ListEntry>& entries() const { return entries_; }
  // Adds rows, given in sorted order, each at its sorted place.
  void add(std::vector<ListEntry> sorted);
  // Each text becomes a row of its own at its sorted place, with record number 0.
  void addPasted(const QStringList& texts);
  // Removes the rows at these indexes (any order).
  void remove(std::vector<int> rows);
  void clear();

 private:
  std::vector<ListEntry> entries_;
};
