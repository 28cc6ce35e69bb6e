// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/PackedContacts.h"

namespace {

constexpr int kValues = kContactFieldCount + 3;  // the sixteen, then prefix, suffix, organisation
constexpr quint32 kReminderBit = 1u << kValues, kDeletedBit = 1u << (kValues + 1);
static_assert(kValues + 2 <= 32, "the mask is 32 bits");

// A length below 0x8000 takes one unit; a longer one two, the first with its top bit set.
constexpr char16_t kLongLength = 0x8000;

QString& valueOf(Contact& c, int k) {
  if (k < kContactFieldCount) return c.fields[size_t(k)];
  return k == kContactFieldCount ? c.namePrefix : k == kContactFieldCount + 1 ? c.nameSuffix : c.organisation;
}

const QString& valueOf(const Contact& c, int k) { return valueOf(const_cast<Contact&>(c), k); }

}  // namespace

void PackedContacts::add(const Contact& c) {
  quint32 mask = (c.reminderOn ? kReminderBit : 0) | (c.markedDeleted ? kDeletedBit : 0);
  for (int k = 0; k < kValues; ++k)
    if (!valueOf(c, k).isEmpty()) mask |= 1u << k;
  starts_.push_back(qsizetype(pool_.size()));
  pool_.push_back(char16_t(mask >> 16));
  pool_.push_back(char16_t(mask & 0xFFFF));
  for (int k = 0; k < kValues; ++k) {
    const QString& v = valueOf(c, k);
    if (v.isEmpty()) continue;
    const auto length = quint32(v.size());
    if (length < kLongLength) {
      pool_.push_back(char16_t(length));
    } else {
      pool_.push_back(char16_t(kLongLength | (length >> 16)));
      pool_.push_back(char16_t(length & 0xFFFF));
    }
    pool_.insert(pool_.end(), v.utf16(), v.utf16() + v.size());
  }
}

Contact PackedContacts::at(int index) const {
  const char16_t* p = pool_.data() + starts_[size_t(index)];
  const quint32 mask = quint32(p[0]) << 16 | p[1];
  p += 2;
  Contact c;
  c.reminderOn = mask & kReminderBit;
  c.markedDeleted = mask & kDeletedBit;
  for (int k = 0; k < kValues; ++k) {
    if (!(mask & (1u << k))) continue;
    quint32 length = *p++;
    if (length & kLongLength) length = (length & ~quint32(kLongLength)) << 16 | *p++;
    valueOf(c, k) = QString(reinterpret_cast<const QChar*>(p), qsizetype(length));
    p += length;
  }
  return c;
}

void PackedContacts::shrink() {
  pool_.shrink_to_fit();
  starts_.shrink_to_fit();
}
