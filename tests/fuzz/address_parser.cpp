// Any typed label lines: the parser never fails, fills only the eight address parts, takes
// each part from the line it belongs to, and hands the Add Contact window parts its checks
// can take (refused with a message, or written as a whole 400-byte record).
#include "capture/AddressParser.h"
#include "contacts/ContactRecord.h"
#include "core/Text.h"
#include "editing/FieldChecks.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

bool trimmed(const QString& s) { return text::trim(s) == s; }

QString without(QString s, const char* characters) {
  for (const char* c = characters; *c; ++c) s.remove(QLatin1Char(*c));
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  std::array<QString, 5> lines;
  const QStringList split = input.split(u'\n');
  for (qsizetype i = 0; i < std::min<qsizetype>(split.size(), 5); ++i) lines[size_t(i)] = split[i];

  const capture::ParsedAddress parsed = capture::parseTypedAddress(lines);
  const ContactFields& f = parsed.fields;
  // Refused exactly when line 1 is typed without a blank, and then nothing is read.
  require(parsed.refused == (!lines[0].isEmpty() && !lines[0].contains(u' ')));
  if (parsed.refused) {
    require(f == ContactFields{});
    return 0;
  }
  for (int i = 0; i < kContactFieldCount; ++i) {
    require(trimmed(f[i]));
    if (i > Zip) require(f[i].isEmpty());
  }
  require(f[MiddleInit].size() <= 1 && (f[MiddleInit].isEmpty() || f[MiddleInit][0].isLetter()));
  require(f[State].size() <= 2 && f[Zip].size() <= 10);
  // Each part comes from its own line.
  require(without(text::trim(lines[0]), ".").contains(f[LName]));
  require(without(lines[1], ".").contains(f[FStreet]));
  require(without(lines[1], ".,").contains(f[SStreet]) || lines[2].contains(f[SStreet]));
  for (ContactField c : {City, State, Zip}) require(lines[2].contains(f[c]) || lines[3].contains(f[c]));

  // The Add Contact window's Save: refused with a message, or a whole record.
  ContactFields checked = f;
  if (const auto failure = checkContactFields(checked, ContactWindowKind::AddContact)) {
    require(!failure->text.isEmpty());
    return 0;
  }
  for (int i = 0; i < kContactFieldCount; ++i) require(checked[i].size() <= typedWidth(ContactField(i)));
  require(ContactRecord::fromFields(checked, true).bytes().size() == kRecordLength);
  return 0;
}
