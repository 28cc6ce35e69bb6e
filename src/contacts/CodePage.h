// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contact files keep text one byte per character in Windows-1252, the code page the files
// were always written in; they travel between machines, so the system locale must not matter.
#include <QByteArray>
#include <QString>

namespace codepage {

// The text is first composed (NFC: an "e" and a combining accent become one "é"). Letters
// outside Windows-1252 are then stored as the plain letters of kTransliterations (Ł as L),
// an accent left over with no letter of its own is dropped, and only what remains becomes
// "?" (a surrogate pair counts as one character). Bytes stay those every copy of the
// program reads.
QByteArray toCp1252(const QString& text);
// The text as a record will keep it (toCp1252 read back): what the user will see again.
QString storedText(const QString& text);
QString fromCp1252(const char* bytes, qsizetype length);
// The same into room for `length` characters, for a text built from several pieces at once.
void fromCp1252(const char* bytes, qsizetype length, QChar* out);
// Capitals character by character, so no letter turns into two (field widths count bytes);
// a letter whose capital the code page lacks (micro sign) stays as typed rather than become "?".
QString upperCased(const QString& text);

inline QString fromCp1252(const QByteArray& bytes) { return fromCp1252(bytes.constData(), bytes.size()); }

}  // namespace codepage
