// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading the contact list: every contact of the source read once, in file order, the matching
// ones (never one marked deleted) turned into rows and sorted once in name order. Each entry
// keeps its record number.
#include "list/ListRows.h"

#include <QString>
#include <exception>
#include <vector>

class ContactSource;

struct ListEntry {
  QString text;    // the row's values (listRowValues), or a pasted entry's text as pasted
  int record = 0;  // 1-based; 0 for an entry pasted into the list, which names no record
};

// The row as the list shows, copies and prints it: a contact's values filled into columns.
QString shownListRow(const ListEntry& entry);

// The entries' record numbers, in list order: what the print jobs take.
std::vector<int> recordsOf(const std::vector<ListEntry>& entries);

struct ListCriteria {
  SearchType searchType = SearchAll;
  QString searchFor;  // as typed
  SortOrder sortOrder = FirstNameFirst;
};

struct LoadedList {
  std::vector<ListEntry> entries;  // in list order
  QString fieldWord;               // the searched field's word once a contact matched, else ""
  // A record that could not be read ends the loading; the rows found before it are kept.
  std::exception_ptr failure;
};

LoadedList loadContactList(const ContactSource& source, const ListCriteria& criteria);

// Name order of the whole row text (letter case ignored); equal rows keep their order.
void sortListEntries(std::vector<ListEntry>& entries);

// Adds sorted rows to a sorted list; rows already there stay before equal new ones.
void mergeListEntries(std::vector<ListEntry>& sorted, std::vector<ListEntry> more);

// Where a new row goes in a sorted list: after the rows that sort before it or equal to it.
size_t sortedPosition(const std::vector<ListEntry>& entries, const QString& text);
