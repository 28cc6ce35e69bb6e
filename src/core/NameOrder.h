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

// Stable sort of items by the text key(item) returns. The items are moved into place along
// the order's cycles, so a list of millions is never held twice.
template <class T, class Key>
void sortByName(std::vector<T>& items, Key key) {
  std::vector<int> order;
  {
    std::vector<const QString*> texts;
    texts.reserve(items.size());
    for (const T& item : items) texts.push_back(&key(item));
    order = nameOrder(texts);
  }
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] == int(i)) continue;  // in place, or placed already
    T held = std::move(items[i]);
    size_t at = i;
    for (;;) {
      const auto from = size_t(order[at]);
      order[at] = int(at);
      if (from == i) break;
      items[at] = std::move(items[from]);
      at = from;
    }
    items[at] = std::move(held);
  }
}

}  // namespace text
