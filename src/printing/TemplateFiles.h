// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label-template files Linux label programs share (XML, one file per maker, installed
// under libglabels-3.0/templates in the system data folders). Only what fits one LabelSheet is
// taken: rectangular labels in one regular layout on A4 or Letter paper. Round, elliptic and
// CD labels, other papers and anything unreadable are left out; nothing here ever throws.
#include "printing/LabelSheet.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

// The products of one file's text. "equiv" entries become copies of the part they name.
std::vector<LabelSheet> readTemplates(const QByteArray& xml);

// A length as the files write it: "2.625in", "63.5mm", "1cm", "12pt" or a bare number of
// points. Negative when it is none of these.
double templateLengthPt(QStringView text);

// The template folders of the system data folders that exist, and the products of every
// *-templates.xml in them.
QStringList templateFolders();
std::vector<LabelSheet> readTemplateFolders(const QStringList& folders);
