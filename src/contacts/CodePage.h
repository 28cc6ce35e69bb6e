#pragma once
// Contact files keep text one byte per character in Windows-1252, the code page the files
// were always written in; they travel between machines, so the system locale must not matter.
#include <QByteArray>
#include <QString>

namespace codepage {

// Characters outside Windows-1252 become "?" (a surrogate pair counts as one character).
QByteArray toCp1252(const QString& text);
QString fromCp1252(const char* bytes, qsizetype length);
// The same into room for `length` characters, for a text built from several pieces at once.
void fromCp1252(const char* bytes, qsizetype length, QChar* out);
inline QString fromCp1252(const QByteArray& bytes) { return fromCp1252(bytes.constData(), bytes.size()); }

}  // namespace codepage
