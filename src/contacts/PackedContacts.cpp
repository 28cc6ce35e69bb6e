// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/PackedContacts.h"

namespace {

constexpr int kValues = kContactFieldCount + 3;  // the sixteen, then prefix, suffix, organisation
// Bits 0 to kValues-1 say which values follow, in the order valueOf numbers them. The next two
// bits carry the reminder and deleted flags.
constexpr quint32 kReminderBit = 1u << kValues, kDeletedBit = 1u << (kValues + 1);
static_assert(kValues + 2 <= 32, "the mask is 32 bits");

// Numbers the values: the fields first, then kContactFieldCount for the prefix, one past it for
// the suffix, and anything higher for the organisation.
QString& valueOf(Contact& c, int k) {
  if (k < kContactFieldCount) return c.fields[size_t(k)];
  return k == kContactFieldCount ? c.namePrefix : k == kContactFieldCount + 1 ? c.nameSuffix : c.organisation;
}

const QString& valueOf(const Contact& c, int k) { return valueOf(const_cast<Contact&>(c), k); }

}  // namespace

// Appends the new bytes, then points the index's start at them and drops the extra start, so the
// count stays as it was.
void PackedContacts::replace(int index, const Contact& c) {
  add(c);
  starts_[size_t(index)] = starts_.back();
  starts_.pop_back();
}

// Only the start goes; the contact's bytes stay in the pool.
void PackedContacts::remove(int index) { starts_.erase(starts_.begin() + index); }

void PackedContacts::add(const Contact& c) {
  quint32 mask = (c.reminderOn ? kReminderBit : 0) | (c.markedDeleted ? kDeletedBit : 0);
  for (int k = 0; k < kValues; ++k)
    if (!valueOf(c, k).isEmpty()) mask |= 1u << k;
  starts_.push_back(qsizetype(pool_.size()));
  for (int shift = 0; shift < 32; shift += 8) pool_.push_back(char(mask >> shift));
  for (int k = 0; k < kValues; ++k) {
    const QString& v = valueOf(c, k);
    if (v.isEmpty()) continue;
    const QByteArray utf8 = v.toUtf8();
    // The length seven bits a byte, the last byte without the top bit.
    auto length = quint64(utf8.size());
    // A length of 300, for example, is written as 0xAC (the low seven bits 0x2C with the top bit
    // set), then 0x02.
    for (; length >= 0x80; length >>= 7) pool_.push_back(char(0x80 | (length & 0x7F)));
    pool_.push_back(char(length));
    pool_.insert(pool_.end(), utf8.begin(), utf8.end());
  }
}

Contact PackedContacts::at(int index) const {
  const auto* p = reinterpret_cast<const unsigned char*>(pool_.data() + starts_[size_t(index)]);
  const quint32 mask = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
  p += 4;
  Contact c;
  c.reminderOn = mask & kReminderBit;
  c.markedDeleted = mask & kDeletedBit;
  for (int k = 0; k < kValues; ++k) {
    if (!(mask & (1u << k))) continue;
    quint64 length = 0;
    // Reading those bytes back: 0xAC gives 0x2C and has its top bit set, so reading goes on; 0x02
    // adds 2 << 7 = 256, making 300.
    for (int shift = 0;; shift += 7) {
      length |= quint64(*p & 0x7F) << shift;
      if (!(*p++ & 0x80)) break;
    }
    valueOf(c, k) = QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(length));
    p += length;
  }
  return c;
}

void PackedContacts::shrink() {
  pool_.shrink_to_fit();
  starts_.shrink_to_fit();
}
