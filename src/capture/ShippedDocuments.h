// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two documents that ship with the program, the user manual and the sheet of state
// abbreviations. An installation has them in share/zentrova/ beside the program's bin/; the
// build writes them to share/zentrova/ inside the build folder, where its program is.
#include <QString>
#include <QStringList>

class Platform;

namespace capture {

inline constexpr const char* kUserManual = "ztvUman.pdf";
inline constexpr const char* kStateSheet = "ztv_state_abbreviations.pdf";

// Where the document is looked for, in order: <programDir>/../share/zentrova,
// <programDir>/share/zentrova, then the data folder the program was built to be installed in.
QStringList shippedDocumentPlaces(const QString& programDir);

// The first place holding the document, "" when none does.
QString shippedDocument(const char* name, const QString& programDir);

// Opens the document in the user's PDF viewer. A missing document or viewer fails silently.
// programDir defaults to the running program's folder.
void openShippedDocument(const char* name, Platform& platform, const QString& programDir = {});

}  // namespace capture
