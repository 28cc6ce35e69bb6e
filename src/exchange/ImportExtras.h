// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a CSV line or a vCard gives beyond a contact's sixteen fields.
#include <QString>

#include <array>
#include <vector>

namespace importing {

// An address besides the one the contact's fields take: its parts as the fields hold them.
struct OtherAddress {
  QString kind;  // "Work address", "Home address", "Other address"
  std::array<QString, 6> parts;  // street, street 2, city, region, postcode, country
};

// What a line or card gives beyond the sixteen fields: the parts a contact file has no field
// for, and the addresses after the first.
struct ImportExtras {
  QString namePrefix, nameSuffix, organisation;
  std::vector<OtherAddress> otherAddresses;
  // The values are a record's, written by this program: kept as they are where they fit.
  bool recordValues = false;
};

}  // namespace importing
