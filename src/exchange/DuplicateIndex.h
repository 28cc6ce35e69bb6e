// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The duplicate test of an import: a contact is already on file when a record there has the
// same e-mail, or first and last names that contain its first and last names. The records on
// file when the import starts are read once into this index; every line is then answered
// from memory, with one pass over the names at worst, never a pass over the file.
#include "contacts/ContactRecord.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ContactFile;

class DuplicateIndex {
 public:
  // Reads records 1 to the file's record count.
  explicit DuplicateIndex(const ContactFile& file);

  // The record about to be written looks like one on file. Values are compared as stored,
  // blanks around them removed. An empty e-mail matches nothing; a record with both names
  // empty is compared by e-mail only; otherwise an empty name is contained in every name.
  bool matches(const ContactRecord& incoming) const { return matchOf(incoming) != 0; }
  // The number of the first record found that it looks like, 0 for none.
  int matchOf(const ContactRecord& incoming) const;

 private:
  // A run of names, each followed by a line feed, searched as one text.
  struct NameText {
    std::string text;
    std::vector<std::size_t> starts;
    void add(std::string_view name);
    // Calls found(i) for each name i containing needle, until found answers true.
    template <class F>
    bool anyContaining(std::string_view needle, F found) const;
  };

  void add(const ContactRecord& record, int n);

  std::unordered_map<std::string, int> emails_;       // e-mail -> its first record
  std::unordered_map<std::string, std::size_t> lastIndex_;
  NameText lastNames_;                                  // each last name once
  // The first names beside each, with the first record holding that pair.
  std::vector<std::vector<std::pair<std::string, int>>> firstsByLast_;
  std::unordered_map<std::string, int> firstSeen_;
  std::vector<int> firstRecords_;                       // by first name, in firstNames_ order
  NameText firstNames_;                                 // each first name once
};
