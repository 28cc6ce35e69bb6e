// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in sheets as the README and the manual list them, made from the catalogue so the
// documents cannot fall behind it. Products of the same paper, size and layout share one
// entry ("5160/8160").
#include <QString>

// "the Letter sheets 5160/8160, 5161, ... and 5195, and the A4 sheets L7159, ... and L7651"
QString builtInSheetsSentence();

// A Markdown table: sheet, paper, labels a sheet, label size in inches and mm, description.
QString builtInSheetsTable();
