// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NameOrder.h"

#include <QLocale>

#include <unicode/ucol.h>
#include <unicode/uiter.h>

#include <algorithm>

namespace text {

namespace {

QLocale nameLocale() {
  const QLocale system = QLocale::system();
  return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}

// The ICU collator QCollator is built on, opened with the settings QCollator gives it for a
// case-insensitive order (normalisation on, secondary strength, digits one by one,
// punctuation counted), so that its keys order texts exactly as nameCollator() compares them.
struct IcuCollator {
  UCollator* collator = nullptr;
  explicit IcuCollator(const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    collator = ucol_open(locale.name().toLatin1().constData(), &status);
    if (U_FAILURE(status)) {
      collator = nullptr;
      return;
    }
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) {
      ucol_close(collator);
      collator = nullptr;
    }
  }
  ~IcuCollator() {
    if (collator) ucol_close(collator);
  }
  IcuCollator(const IcuCollator&) = delete;
  IcuCollator& operator=(const IcuCollator&) = delete;
};

// The leading bytes of a text's collation key, as two numbers in key order: where two texts'
// leading bytes differ, their whole keys differ there too, so these bytes alone order them.
struct Keyed {
  quint64 high = 0, low = 0;
  int index = 0;
  bool operator<(const Keyed& o) const {
    if (high != o.high) return high < o.high;
    if (low != o.low) return low < o.low;
    return index < o.index;
  }
  bool sameKey(const Keyed& o) const { return high == o.high && low == o.low; }
};

void leadingKey(UCollator* collator, const QString& text, Keyed& out) {
  UCharIterator it;
  uiter_setString(&it, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
  uint32_t state[2] = {0, 0};
  UErrorCode status = U_ZERO_ERROR;
  uint8_t key[16] = {};
  ucol_nextSortKeyPart(collator, &it, state, key, int32_t(sizeof key), &status);
  for (int i = 0; i < 8; ++i) {
    out.high = out.high << 8 | key[i];
    out.low = out.low << 8 | key[8 + i];
  }
}

}  // namespace

QCollator nameCollator() {
  QCollator collator(nameLocale());
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

std::vector<int> nameOrder(const std::vector<const QString*>& texts) {
  const QCollator collator = nameCollator();
  std::vector<Keyed> keyed(texts.size());
  const IcuCollator icu(collator.locale());
  for (size_t i = 0; i < texts.size(); ++i) {
    keyed[i].index = int(i);
    if (icu.collator) leadingKey(icu.collator, *texts[i], keyed[i]);  // without, all compare in full
  }
  // By the leading bytes first (plain numbers), then each run of texts that share them by the
  // collator.
  std::sort(keyed.begin(), keyed.end());
  for (auto run = keyed.begin(); run != keyed.end();) {
    auto end = std::find_if(run + 1, keyed.end(), [&](const Keyed& k) { return !k.sameKey(*run); });
    // Equal texts by their given order: a plain sort then keeps it, without the stable
    // sort's copy of the run (a run of millions of equal names would need one).
    if (end - run > 1)
      std::sort(run, end, [&](const Keyed& a, const Keyed& b) {
        const int c = collator.compare(*texts[size_t(a.index)], *texts[size_t(b.index)]);
        return c < 0 || (c == 0 && a.index < b.index);
      });
    run = end;
  }
  std::vector<int> order;
  order.reserve(keyed.size());
  for (const Keyed& k : keyed) order.push_back(k.index);
  return order;
}

}  // namespace text
