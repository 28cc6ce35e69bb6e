// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Columns taken by header name (HeaderNameTable.h), in any order and ignoring case: the CSV
// exports of current webmail and address-book programs in the languages they write, and
// this program's own export. Google writes phones, e-mails and addresses as
// numbered groups whose kind is in a label cell ("Phone 1 - Label" = Mobile); those are read
// by their label, the home address first; an address typed as free text has only its
// "Formatted" cell, which is read by its country's block.
#include "contacts/ContactFields.h"
#include "exchange/CsvReader.h"
#include "exchange/ImportExtras.h"

#include <QStringList>
#include <array>
#include <vector>

namespace importing {

class NamedColumns {
 public:
  explicit NamedColumns(const CsvRow& header);

  // The header names at least a name or an e-mail column: enough to import from.
  bool usable() const;
  // The fields a line gives; only those in `fields` (a mask of ContactField bits) are set.
  // extras, when given, learns the name's prefix and suffix, the organisation and every
  // address but the one the fields take (or the home address, when they take none).
  ContactFields read(const CsvRow& line, unsigned fields = ~0u, ImportExtras* extras = nullptr) const;
  // The header's captions this reader takes fields from, in field order.
  QStringList captionsUsed(unsigned fields = ~0u) const;

 private:
  struct Group {  // Google's numbered groups: "Phone 1 - Label", "Phone 1 - Value", ...
    int label = -1;
    int value = -1;
    std::array<int, 6> parts{-1, -1, -1, -1, -1, -1};  // street, extended, city, region, postal, country
    int formatted = -1;  // the whole address as lines, read when the parts are empty
  };
  QString cell(const CsvRow& line, int column) const;
  void readGroups(const CsvRow& line, ContactFields& f, unsigned fields, ImportExtras* extras) const;
  void readExtras(const CsvRow& line, ImportExtras& extras) const;
  std::array<QString, 6> groupAddress(const CsvRow& line, const Group& g) const;

  CsvRow header_;
  std::array<std::vector<int>, kContactFieldCount> columns_;  // best name first
  std::vector<int> fullName_, organisation_, prefix_, suffix_;
  std::array<std::vector<int>, 6> work_;  // street, street 2, city, region, postcode, country
  std::vector<int> dayFirst_;  // birthdate columns whose dates put the day first
  int birthYear_ = -1, birthMonth_ = -1, birthDay_ = -1;
  QString birthdateOf(const CsvRow& line) const;  // from the three birth columns
  std::vector<Group> phones_, emails_, addresses_;
};

}  // namespace importing
