#pragma once
// The order names are listed in: the user's language, letter case ignored, so "Émile" comes
// before "Zed" and "ann" beside "Ann". Equal names keep the order they were found in.
#include <QCollator>
#include <QString>
#include <algorithm>
#include <vector>

namespace text {

// The collator of the user's language. A system set to the bare "C" locale has chosen no
// language; it gets the English order rather than character codes (which put accented
// letters after Z).
QCollator nameCollator();

// Stable sort of items by the text key(item) returns.
template <class T, class Key>
void sortByName(std::vector<T>& items, Key key) {
  const QCollator collator = nameCollator();
  std::stable_sort(items.begin(), items.end(),
                   [&](const T& a, const T& b) { return collator.compare(key(a), key(b)) < 0; });
}

}  // namespace text
