// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/VCardReader.h"
#include "exchange/VCardWriter.h"

#include "contacts/CodePage.h"
#include "core/Text.h"

#include <QStringDecoder>

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace vcard {
namespace {

struct Property {
  QString name;          // upper case, group removed
  QStringList types;     // lower case: TYPE values and 2.1's bare parameters
  bool preferred = false;
  QString value;         // decoded from quoted-printable, escapes still in place
};

bool isQuotedPrintable(const QString& params) {
  return params.contains("QUOTED-PRINTABLE", Qt::CaseInsensitive);
}

QByteArray fromQuotedPrintable(const QString& value) {
  QByteArray out;
  const QByteArray in = value.toUtf8();
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '=' && i + 2 < in.size() && isxdigit(static_cast<unsigned char>(in[i + 1])) &&
        isxdigit(static_cast<unsigned char>(in[i + 2]))) {
      out.append(char(QByteArray(in.constData() + i + 1, 2).toInt(nullptr, 16)));
      i += 2;
    } else {
      out.append(in[i]);
    }
  }
  return out;
}

QString decodeCharset(const QByteArray& bytes, const QString& charset) {
  const QString cs = charset.toLower();
  if (cs == "iso-8859-1" || cs == "latin1") return QString::fromLatin1(bytes);
  if (cs.isEmpty() || cs == "utf-8") {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
  }
  return codepage::fromCp1252(bytes);
}

// Splits at `separator` where it is not escaped with a backslash; escapes stay for unescape().
QStringList splitUnescaped(const QString& value, QChar separator) {
  QStringList parts;
  qsizetype from = 0;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] == u'\\') ++i;
    else if (value[i] == separator) {
      parts << value.mid(from, i - from);
      from = i + 1;
    }
  }
  parts << value.mid(from);
  return parts;
}

QString unescape(const QString& value) {
  qsizetype i = value.indexOf(u'\\');
  if (i < 0 || i + 1 == value.size()) return value;  // most values have no escape
  QString out = value.left(i);
  out.reserve(value.size());
  for (; i < value.size(); ++i) {
    if (value[i] != u'\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const QChar next = value[++i];
    out += next == u'n' || next == u'N' ? QChar(u'\n') : next;
  }
  return out;
}

Property parseLine(const QString& line) {
  Property p;
  // The value starts at the first colon outside a quoted parameter value.
  qsizetype colon = -1;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size() && colon < 0; ++i) {
    if (line[i] == u'"') quoted = !quoted;
    else if (line[i] == u':' && !quoted) colon = i;
  }
  if (colon < 0) return p;
  // Read through views: every line of every card passes here.
  const QStringView head = QStringView(line).left(colon);
  const qsizetype semi = head.indexOf(u';');
  QStringView name = semi < 0 ? head : head.left(semi);
  if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0) name = name.mid(dot + 1);
  p.name = name.trimmed().toString().toUpper();
  QString charset;
  if (semi >= 0) {
    for (const QStringView param : head.mid(semi + 1).split(u';')) {
      const qsizetype eq = param.indexOf(u'=');
      if (eq < 0) {
        p.types << param.trimmed().toString().toLower();  // 2.1: TEL;HOME;VOICE
        continue;
      }
      const QString key = param.left(eq).trimmed().toString().toUpper();
      QString val = param.mid(eq + 1).toString();
      val.remove(u'"');
      if (key == u"TYPE")
        for (const QString& t : val.split(u',')) p.types << t.trimmed().toLower();
      else if (key == u"CHARSET") charset = val.trimmed();
      else if (key == u"PREF") p.preferred = true;
    }
  }
  if (p.types.contains(QStringView(u"pref"))) p.preferred = true;
  const QString raw = line.mid(colon + 1);
  p.value = head.contains(u"QUOTED-PRINTABLE", Qt::CaseInsensitive) ? decodeCharset(fromQuotedPrintable(raw), charset) : raw;
  return p;
}

QString component(const QStringList& parts, int i) { return i < parts.size() ? unescape(parts[i]) : QString(); }

// A phone as a number: a tel: URI's scheme and parameters dropped (its "ext" kept), and
// what follows a pause or wait ("p", "w", ",", ";") read as the extension, as " x102".
// `dialPauses`: an unescaped comma or semicolon is a pause before an extension, as phones
// write them; escaped ("\\;" "\\,") they are the number's own text, as this program exports it.
QString phoneNumberOf(QString value, bool dialPauses) {
  QString extension;
  if (value.startsWith(u"tel:", Qt::CaseInsensitive)) {
    const QStringList parts = value.mid(4).split(u';');
    value = parts[0];
    for (const QString& param : parts.mid(1))
      if (param.startsWith(u"ext=", Qt::CaseInsensitive)) extension = param.mid(4).trimmed();
  }
  static const QRegularExpression dial(QStringLiteral("^(.*\\d)\\s*[pw,;][pw,;]*\\s*([\\d#*]+)$"));
  if (const QRegularExpressionMatch m = dial.match(value); dialPauses && m.hasMatch() && extension.isEmpty()) {
    value = m.captured(1);
    extension = m.captured(2);
  }
  return extension.isEmpty() ? value : value + " x" + extension;
}

}  // namespace

class CardBuilder {
 public:
  explicit CardBuilder(int line) { card_.line = line; }
  void take(const Property& p);
  Card finish();

 private:
  void note(const char* property) {
    if (!card_.properties.contains(QLatin1StringView(property))) card_.properties << QLatin1StringView(property);
  }
  void takeAddress(const Property& p);
  void takePhone(const Property& p);

  Card card_;
  bool hasN_ = false, homeAddress_ = false, taken_ = false, preferredEmail_ = false, anOrganisation_ = false;
  QString fullName_, organisation_, untypedPhone_, takenKind_;
};

void CardBuilder::take(const Property& p) {
  ContactFields& f = card_.fields;
  if (p.name == u"N") {
    const QStringList parts = splitUnescaped(p.value, u';');
    f[LName] = component(parts, 0);
    f[FName] = component(parts, 1);
    f[MiddleInit] = text::trim(component(parts, 2)).left(1);
    card_.namePrefix = text::trim(component(parts, 3));
    card_.nameSuffix = text::trim(component(parts, 4));
    hasN_ = true;
    note("N");
  } else if (p.name == u"FN") {
    fullName_ = unescape(p.value).simplified();
    // "FN:-", written for a contact with nothing to name it by, names nobody.
    if (std::none_of(fullName_.begin(), fullName_.end(), [](QChar c) { return c.isLetterOrNumber(); }))
      fullName_.clear();
  } else if (p.name == u"ORG") {
    organisation_ = component(splitUnescaped(p.value, u';'), 0).simplified();
    card_.organisation = organisation_;
  } else if (p.name == u"ADR") {
    takeAddress(p);
  } else if ((p.name == u"KIND" && p.value.trimmed().compare(u"org", Qt::CaseInsensitive) == 0) ||
             (p.name == u"X-ABSHOWAS" && p.value.trimmed().compare(u"COMPANY", Qt::CaseInsensitive) == 0)) {
    anOrganisation_ = true;  // vCard 4's KIND, and the X-ABShowAs that Apple's Contacts writes
  } else if (p.name == u"TEL") {
    takePhone(p);
  } else if (p.name == u"EMAIL") {
    if (f[Email].isEmpty() || (p.preferred && !preferredEmail_)) {
      f[Email] = text::trim(unescape(p.value));
      preferredEmail_ = p.preferred;
      note("EMAIL");
    }
  } else if (p.name == u"BDAY") {
    f[Birthdate] = text::trim(unescape(p.value));
    note("BDAY");
  } else if (p.name == u"CATEGORIES") {
    QStringList words;
    for (const QString& w : splitUnescaped(p.value, u',')) words << unescape(w);
    f[Category] = words.join(u';');
    note("CATEGORIES");
  } else if (p.name == u"PRODID") {
    card_.recordValues = p.value.trimmed() == QLatin1String(kRecordCardProduct);
  } else if (p.name == QLatin1String(kReminderPropertyName)) {
    card_.reminderOn = p.value.trimmed() != u"0";
  } else if (p.name == u"NOTE") {
    f[Notes] = f[Notes].isEmpty() ? unescape(p.value) : f[Notes] + u'\n' + unescape(p.value);
    note("NOTE");
  }
}

void CardBuilder::takeAddress(const Property& p) {
  const bool home = p.types.contains(QStringView(u"home"));
  const QStringList parts = splitUnescaped(p.value, u';');
  QString street = component(parts, 2), street2 = component(parts, 1);
  // A street of two lines keeps its second line as street 2 when that is free.
  const qsizetype lineBreak = street.indexOf(u'\n');
  if (lineBreak >= 0 && street2.trimmed().isEmpty()) {
    street2 = street.mid(lineBreak + 1);
    street = street.left(lineBreak);
  }
  importing::OtherAddress address{home                         ? QStringLiteral("Home address")
                                  : p.types.contains(QStringView(u"work")) ? QStringLiteral("Work address")
                                                             : QStringLiteral("Other address"),
                                  {std::move(street), std::move(street2), component(parts, 3), component(parts, 4),
                                   component(parts, 5), component(parts, 6)}};
  note("ADR");
  if (homeAddress_ || (taken_ && !home)) {
    card_.otherAddresses.push_back(std::move(address));
    return;
  }
  ContactFields& f = card_.fields;
  constexpr ContactField kParts[] = {FStreet, SStreet, City, State, Zip, Country};
  if (taken_) {  // a home address after another: the other one steps aside
    importing::OtherAddress before{takenKind_, {}};
    for (std::size_t i = 0; i < 6; ++i) before.parts[i] = f[kParts[i]];
    card_.otherAddresses.insert(card_.otherAddresses.begin(), std::move(before));
  }
  for (std::size_t i = 0; i < 6; ++i) f[kParts[i]] = std::move(address.parts[i]);
  takenKind_ = std::move(address.kind);
  taken_ = true;
  homeAddress_ = home;
}

void CardBuilder::takePhone(const Property& p) {
  const bool escaped = p.value.contains(u"\\;") || p.value.contains(u"\\,");
  const QString number = phoneNumberOf(text::trim(unescape(p.value)), !escaped);
  if (number.isEmpty() || p.types.contains(QStringView(u"fax")) || p.types.contains(QStringView(u"pager"))) return;
  std::optional<ContactField> field;
  if (p.types.contains(QStringView(u"cell"))) field = CPhone;
  else if (p.types.contains(QStringView(u"work"))) field = WPhone;
  else if (p.types.contains(QStringView(u"home"))) field = HPhone;
  if (!field) {  // no kind given: the home phone, unless the card names one
    if (untypedPhone_.isEmpty()) untypedPhone_ = number;
    return;
  }
  if (card_.fields[*field].isEmpty()) card_.fields[*field] = number;
  note("TEL");
}

Card CardBuilder::finish() {
  ContactFields& f = card_.fields;
  // A card whose N names nobody (a company's, or one with only an e-mail) goes by its
  // display name, else its organisation.
  // Blank as a record is blank: spaces only (a no-break space is a character like any other).
  // A record's card names whom its record named: nobody is nobody.
  const bool named = card_.recordValues || (hasN_ && !(text::trim(f[FName]).isEmpty() && text::trim(f[LName]).isEmpty()));
  // An organisation's card names it whole, as one last name: "Acme Hardware Co." is no person.
  const bool organisationsName =
      !organisation_.isEmpty() && (anOrganisation_ || fullName_.compare(organisation_, Qt::CaseInsensitive) == 0);
  if (!named && organisationsName) {
    f[LName] = organisation_;
    note("ORG");
  } else if (!named && !fullName_.isEmpty()) {
    const qsizetype space = fullName_.lastIndexOf(u' ');
    f[FName] = space < 0 ? QString() : fullName_.left(space);
    f[LName] = fullName_.mid(space + 1);
    note("FN");
  } else if (!named && !organisation_.isEmpty()) {
    f[LName] = organisation_;
    note("ORG");
  }
  if (f[HPhone].isEmpty() && !untypedPhone_.isEmpty()) {
    f[HPhone] = untypedPhone_;
    note("TEL");
  }
  return card_;
}

namespace {

// "BEGIN:VCARD" or "END:VCARD" as the whole line (spaces and tabs after it allowed, any case),
// as the vCard file's card finder takes it; a group or parameter makes it no edge.
bool isCardEdge(const QString& text, QStringView edge) {
  QStringView line(text);
  while (line.endsWith(u' ') || line.endsWith(u'\t')) line.chop(1);
  return line.compare(edge, Qt::CaseInsensitive) == 0;
}

bool softBreakAfter(const QString& text) {
  const qsizetype colon = text.indexOf(u':');
  return colon > 0 && isQuotedPrintable(text.left(colon)) && text.endsWith(u'=');
}

}  // namespace

CardReader::CardReader(LineSource& lines) : lines_(lines) {}
CardReader::~CardReader() = default;

bool CardReader::pull(TextLine& line) {
  if (!ahead_) return lines_.next(line);
  line = std::move(*ahead_);
  ahead_.reset();
  return true;
}

// Physical lines joined into one logical line: a line starting with a blank continues the
// one before (the blank dropped); a quoted-printable value ending in "=" continues on the
// next line, unless that line is a card's edge. Empty lines are passed over.
bool CardReader::nextLogical(QString& text, int& number) {
  TextLine l;
  do {
    if (!pull(l)) return false;
  } while (l.text.isEmpty());
  text = std::move(l.text);
  number = l.number;
  for (;;) {
    const bool soft = softBreakAfter(text);
    if (soft) text.chop(1);
    if (!pull(l)) return true;
    if (soft && !isCardEdge(l.text, u"END:VCARD") && !isCardEdge(l.text, u"BEGIN:VCARD")) text += l.text;
    else if (!soft && !l.text.isEmpty() && (l.text[0] == u' ' || l.text[0] == u'\t')) text += QStringView(l.text).mid(1);
    else {
      ahead_ = std::move(l);
      return true;
    }
  }
}

void CardReader::finishInnermost() {
  done_.push_back(open_.back()->finish());
  open_.pop_back();
}

void CardReader::readLine(const QString& text, int number) {
  const Property p = parseLine(text);
  // An assistant's card inside a contact's is nesting enough; deeper is no address book's.
  constexpr std::size_t kDeepestNesting = 8;
  if (isCardEdge(text, u"BEGIN:VCARD") && open_.size() == kDeepestNesting) {
    skipped_.push_back({number, "a card nested deeper than 8 cards"});
  } else if (isCardEdge(text, u"BEGIN:VCARD")) {
    open_.push_back(std::make_unique<CardBuilder>(number));
  } else if (isCardEdge(text, u"END:VCARD") && !open_.empty()) {
    finishInnermost();
  } else if (open_.empty()) {
    if (!text.trimmed().isEmpty()) skipped_.push_back({number, "outside any card"});
  } else if (p.name.isEmpty()) {
    skipped_.push_back({number, "unreadable: no property name and value"});
  } else if (p.name == u"AGENT" && p.value.contains(u"END:VCARD", Qt::CaseInsensitive)) {
    // A card written whole into the value (3.0): its own contact.
    const QString inner = unescape(p.value);
    StringLines innerLines(inner);
    CardReader agent(innerLines);
    Card card;
    while (agent.next(card)) {
      card.line = number;
      done_.push_back(std::move(card));
    }
  } else {
    open_.back()->take(p);
  }
}

bool CardReader::next(Card& card) {
  QString text;
  int number = 0;
  while (done_.empty()) {
    if (nextLogical(text, number)) {
      readLine(text, number);
      continue;
    }
    // A card the file ends inside is read as far as it goes.
    while (!open_.empty()) finishInnermost();
    if (done_.empty()) return false;
  }
  card = std::move(done_.front());
  done_.pop_front();
  return true;
}

std::vector<Card> readCards(QStringView text) {
  StringLines lines(text);
  CardReader reader(lines);
  std::vector<Card> cards;
  Card card;
  while (reader.next(card)) cards.push_back(std::move(card));
  return cards;
}

}  // namespace vcard
