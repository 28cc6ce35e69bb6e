// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order names are listed in: the user's language, letter case ignored, so "Émile" comes
// before "Zed" and "ann" beside "Ann". Equal names keep the order they were found in.
#include <QCollator>
#include <QString>
#include <vector>

namespace text {

// The collator of the user's language. A system set to the bare "C" locale has chosen no
// language; it gets the English order rather than character codes (which put accented
// letters after Z).
QCollator nameCollator();

// The positions of texts in name order (equal texts in their given order): a stable sort by
// nameCollator(). Quick for 100,000 texts: each is compared first by the leading bytes of
// its collation key, computed once, and in full only where those are equal.
std::vector<int> nameOrder(const std::vector<const QString*>& texts);

// Stable sort of items by the text key(item) returns.
template <class T, class Key>
void sortByName(std::vector<T>& items, Key key) {
  std::vector<const QString*> texts;
  texts.reserve(items.size());
  for (const T& item : items) texts.push_back(&key(item));
  const std::vector<int> order = nameOrder(texts);
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (int i : order) sorted.push_back(std::move(items[size_t(i)]));
  items = std::move(sorted);
}

}  // namespace text
