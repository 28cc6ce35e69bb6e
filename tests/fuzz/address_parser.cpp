// SPDX-License-Identifier: GPL-3.0-or-later
// Any typed label lines: the parser never fails, fills only the nine address parts, takes
// the name from line 1, fills a state and ZIP only with real ones, and hands the Add Contact
// window fitted parts its checks can take (refused with a message, or a whole 400-byte record).
#include "capture/AddressParser.h"
#include "contacts/ContactRecord.h"
#include "contacts/StateCodes.h"
#include "core/Text.h"
#include "editing/FieldChecks.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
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
    if (i > Country) require(f[i].isEmpty());
  }
  require(f[MiddleInit].size() <= 1 && (f[MiddleInit].isEmpty() || f[MiddleInit][0].isLetter()));
  // Read in the United States' shape, a state and a ZIP are only real ones; a block naming
  // another country keeps its region code and postcode as that country writes them.
  const bool usShape = f[Country].isEmpty() || f[Country] == u"USA" || f[Country] == u"United States";
  if (usShape) {
    require(f[State].isEmpty() || isStateCode(f[State]));
    static const QRegularExpression zip(QStringLiteral("^(\\d{5}(-\\d{4})?)?$"));
    require(zip.match(f[Zip]).hasMatch());
  } else {
    require(f[State].size() <= 3);
    // A postcode typed in another script keeps its own digits (Arabic-Indic, N'Ko, ...).
    const bool digit = std::any_of(f[Zip].begin(), f[Zip].end(), [](QChar c) { return c.isDigit(); });
    require(f[Zip].isEmpty() || (f[Zip].size() <= 10 && digit));
  }
  for (const QString& word : f[LName].split(u' ', Qt::SkipEmptyParts)) require(without(lines[0], ".").contains(word));

  // The Add Contact window's Save: refused with a message, or a whole record.
  ContactFields checked = capture::fitAddressToFields(f).fields;
  if (const auto failure = checkContactFields(checked, ContactWindowKind::AddContact)) {
    require(!failure->text.isEmpty());
    return 0;
  }
  for (int i = 0; i < kContactFieldCount; ++i) require(checked[i].size() <= typedWidth(ContactField(i)));
  require(ContactRecord::fromFields(checked, true).bytes().size() == kRecordLength);
  return 0;
}
