// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The address block of a letter: a contact's address laid out as the post of its country
// wants it (lines, order, capitals), with the country's name as a last line in capitals when
// the letter goes abroad. Every place that prints an address builds it here.
#include "contacts/PostalFormat.h"

#include <QStringList>

namespace postal {

// An address as its parts, whatever held them (a contact file's fields, a card, a CSV line).
struct PostalAddress {
  QStringList nameLines;  // as the printing place writes the name
  QString organisation, street1, street2, city, region, postcode, country;
};

struct AddressBlock {
  enum class Kind { Name, Organisation, Address, Country };
  struct Line {
    Kind kind;
    QString text;
    // Of an address line: its part of the format, so that what can share a line is known.
    // 'A' for a street line, else the letter of the first part on it ('C', 'Z', ...).
    char part = 0;
  };
  std::vector<Line> lines;
  // From the United States to an address there: each place keeps the block it has always
  // printed (its own spacing of "City, ST  ZIP"), which US mail is addressed by.
  bool usDomestic = false;

  QStringList texts() const;
  // The lines of one kind, in order.
  QStringList texts(Kind kind) const;
  QString countryLine() const;
};

// The block of `address` sent from the country `homeCode` (two letters). The destination is
// the country the Country field names; no country means the home country, and one that names
// no known country is printed as written, in capitals, under a block of the international form.
AddressBlock addressBlock(const PostalAddress& address, const QString& homeCode);

// From the United States to an address there (the block's usDomestic), without laying the
// block out: what a place that keeps its own US form asks first.
bool withinUnitedStates(const PostalAddress& address, const QString& homeCode);

// The destination's row, or null when the address names a country the table lacks.
const PostalFormat* destinationOf(const PostalAddress& address, const QString& homeCode);

}  // namespace postal
