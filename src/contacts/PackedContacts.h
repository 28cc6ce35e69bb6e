// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many contacts held in memory at little more than the cost of their own text: a file of
// millions of short contacts must not cost a few hundred bytes of empty strings each. Each
// contact is a run of bytes in one pool: a mask of the values it has, then each value it has
// as its length and its UTF-8 bytes. A contact is unpacked when asked for.
#include "contacts/Contact.h"

#include <vector>

class PackedContacts {
 public:
  void add(const Contact& contact);
  // 0-based, as at(). A replaced contact's old bytes stay in the pool until it is let go:
  // one edit at a time costs little.
  void replace(int index, const Contact& contact);
  void remove(int index);
  int count() const { return int(starts_.size()); }
  // 0-based; the caller checks the range.
  Contact at(int index) const;
  // Gives back what the pool grew beyond its contents, once every contact is added.
  void shrink();

 private:
  std::vector<char> pool_;
  std::vector<qsizetype> starts_;
};
