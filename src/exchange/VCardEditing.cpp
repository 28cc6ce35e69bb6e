// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/VCardEditing.h"

#include "contacts/CodePage.h"
#include "exchange/SourceContacts.h"
#include "exchange/TextDecoding.h"
#include "exchange/VCardReader.h"
#include "exchange/VCardWriter.h"

#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

namespace vcard {
namespace {

// One property as it stands in the card: its physical lines, and what it says.
struct Property {
  QByteArray raw;   // every physical line, line ends included
  QString head;     // before the value's colon: group, name, parameters
  QString name;     // upper case, group removed
  QStringList types;  // lower case
  bool preferred = false, quotedPrintable = false;
  QString value;    // as written (escapes in place)
  bool own = false;  // the card's own, not a nested card's (nor its BEGIN or END)
  bool removed = false;
  std::optional<QString> rewritten;  // the new line, unfolded
};

// A physical line's end, as the reader finds it: "\r\n", "\n" or a "\r" alone; the index after it.
qsizetype nextLine(const QByteArray& card, qsizetype at) {
  for (qsizetype i = at; i < card.size(); ++i) {
    if (card[i] == '\n') return i + 1;
    if (card[i] == '\r') return i + 1 < card.size() && card[i + 1] == '\n' ? i + 2 : i + 1;
  }
  return card.size();
}

bool continues(const QByteArray& line) { return !line.isEmpty() && (line[0] == ' ' || line[0] == '\t'); }

// BEGIN:VCARD or END:VCARD as the whole line: never a quoted-printable value's continuation.
bool isEdgeLine(QByteArrayView line) {
  while (line.endsWith('\n') || line.endsWith('\r') || line.endsWith(' ') || line.endsWith('\t')) line.chop(1);
  return line.compare("BEGIN:VCARD", Qt::CaseInsensitive) == 0 || line.compare("END:VCARD", Qt::CaseInsensitive) == 0;
}

QByteArray withoutEnd(QByteArray line) {
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return line;
}

void describe(Property& p) {
  const QString text = p.head;  // the whole unfolded line until split below
  qsizetype colon = -1;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size() && colon < 0; ++i) {
    if (text[i] == u'"') quoted = !quoted;
    else if (text[i] == u':' && !quoted) colon = i;
  }
  p.head = colon < 0 ? text : text.left(colon);
  p.value = colon < 0 ? QString() : text.mid(colon + 1);
  if (colon < 0) return;  // no property to the reader: kept as it is, never edited
  const QStringList params = p.head.split(u';');
  p.name = params[0].section(u'.', -1).trimmed().toUpper();
  for (const QString& param : params.mid(1)) {
    const QString key = param.section(u'=', 0, 0).trimmed().toUpper();
    if (!param.contains(u'=')) p.types << param.trimmed().toLower();
    else if (key == "TYPE")
      for (const QString& t : param.section(u'=', 1).remove(u'"').split(u',')) p.types << t.trimmed().toLower();
    else if (key == "PREF") p.preferred = true;
    if (param.contains("QUOTED-PRINTABLE", Qt::CaseInsensitive)) p.quotedPrintable = true;
  }
  if (p.types.contains("pref")) p.preferred = true;
}

// The card's lines, decoded as the file's reader decodes the whole card: as UTF-8 when all
// of it is, else as Windows-1252.
std::vector<Property> propertiesOf(const QByteArray& card, bool utf8) {
  std::vector<Property> out;
  QByteArray unfolded;
  auto close = [&] {
    if (out.empty()) return;
    out.back().head = utf8 ? QString::fromUtf8(unfolded) : codepage::fromCp1252(unfolded);
    describe(out.back());
  };
  for (qsizetype at = 0; at < card.size();) {
    const qsizetype next = nextLine(card, at);
    const QByteArray line = card.mid(at, next - at);
    at = next;
    const bool softBreak = !out.empty() && out.back().quotedPrintable && unfolded.endsWith('=') && !isEdgeLine(line);
    if (!out.empty() && (continues(line) || softBreak)) {
      out.back().raw += line;
      if (softBreak) unfolded.chop(1);
      unfolded += softBreak ? withoutEnd(line) : withoutEnd(line).mid(1);
      continue;
    }
    close();
    out.push_back({});
    out.back().raw = line;
    unfolded = withoutEnd(line);
    // Quoted-printable is known from the head before the value continues.
    out.back().quotedPrintable = unfolded.left(unfolded.indexOf(':')).toUpper().contains("QUOTED-PRINTABLE");
  }
  close();
  int depth = 0;
  for (Property& p : out) {
    // The edges as the reader takes them: the whole line, without a group or parameters.
    QStringView value(p.value);
    while (value.endsWith(u' ') || value.endsWith(u'\t')) value.chop(1);
    const bool edge = value.compare(u"VCARD", Qt::CaseInsensitive) == 0;
    if (edge && p.head.compare(u"BEGIN", Qt::CaseInsensitive) == 0) ++depth;
    else if (edge && p.head.compare(u"END", Qt::CaseInsensitive) == 0) --depth;
    else p.own = depth == 1;
  }
  return out;
}

QStringList splitUnescaped(const QString& value, QChar separator) {
  QStringList parts{QString()};
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] == u'\\' && i + 1 < value.size()) parts.back() += value.mid(i++, 2);
    else if (value[i] == separator) parts << QString();
    else parts.back() += value[i];
  }
  return parts;
}

class CardEdit {
 public:
  explicit CardEdit(const QByteArray& card) : utf8_(isUtf8(card)), props_(propertiesOf(card, utf8_)) {
    for (const Property& p : props_) {
      if (!p.raw.isEmpty() && !lineEnd_.size())
        lineEnd_ = p.raw.endsWith("\r\n") ? "\r\n" : p.raw.endsWith('\r') ? "\r" : "\n";
      folded_ = folded_ || nextLine(p.raw, 0) < p.raw.size();
      if (p.own && p.name == "VERSION") v21_ = p.value.trimmed() == "2.1";
    }
    if (lineEnd_.isEmpty()) lineEnd_ = "\r\n";
  }

  QString escaped(QString v, bool inList = true) const {
    v.replace(u'\\', "\\\\").replace(u';', "\\;");
    if (inList && !v21_) v.replace(u',', "\\,");
    return v.replace("\r\n", "\\n").replace(u'\n', "\\n").replace(u'\r', "\\n");
  }

  // The own properties of a name, in card order.
  std::vector<int> all(const char* name) const {
    std::vector<int> out;
    for (int i = 0; i < int(props_.size()); ++i)
      if (props_[size_t(i)].own && props_[size_t(i)].name == name) out.push_back(i);
    return out;
  }
  int last(const char* name) const {
    const auto found = all(name);
    return found.empty() ? -1 : found.back();
  }
  int firstWhere(const char* name, const std::function<bool(const Property&)>& test) const {
    for (int i : all(name))
      if (test(props_[size_t(i)])) return i;
    return -1;
  }
  Property& at(int i) { return props_[size_t(i)]; }

  // The head kept, without the encoding of the old value (the new one is plain text).
  QString headOf(const Property& p, bool dropValueType = false) const {
    QStringList kept;
    for (const QString& param : p.head.split(u';')) {
      const QString upper = param.trimmed().toUpper();
      if (upper == "QUOTED-PRINTABLE" || upper.startsWith("ENCODING=") || upper.startsWith("CHARSET=") ||
          (dropValueType && upper.startsWith("VALUE=")))
        continue;
      kept << param;
    }
    return kept.join(u';');
  }
  QString lineOf(const QString& head, const QString& value) const {
    const bool ascii = std::all_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 128; });
    return head + (v21_ && !ascii ? ";CHARSET=UTF-8" : "") + ":" + value;
  }
  // Sets the property at i (or a new one with `newHead`, before END or after `after`) to value.
  void put(int i, const QString& newHead, const QString& value, bool dropValueType = false, int after = -1) {
    if (i >= 0) {
      props_[size_t(i)].rewritten = lineOf(headOf(props_[size_t(i)], dropValueType), value);
      return;
    }
    Property p;
    p.own = true;
    p.rewritten = lineOf(newHead, value);
    p.name = newHead.section(u';', 0, 0).toUpper();
    const auto end = after >= 0 ? props_.begin() + after + 1 : props_.begin() + endIndex();
    props_.insert(end, std::move(p));
  }
  void drop(int i) {
    if (i >= 0) props_[size_t(i)].removed = true;
  }
  // Where the card's own properties end: its END, else the end of the card.
  int endIndex() const {
    for (int i = int(props_.size()) - 1; i >= 0; --i)
      if (props_[size_t(i)].name == "END" && !props_[size_t(i)].own) return i;
    return int(props_.size());
  }
  // The first line of the card after which a name goes: VERSION, else BEGIN.
  int nameSpot() const {
    const int version = last("VERSION");
    return version >= 0 ? version : 0;
  }

  QByteArray bytes() const {
    QByteArray out;
    // A card in the old code page that gets a new line becomes UTF-8 as a whole, its text as
    // it was: one card in two encodings would be read wrong.
    const bool recode = !utf8_ && std::any_of(props_.begin(), props_.end(), [](const Property& p) {
      return p.rewritten && !p.removed;
    });
    for (const Property& p : props_) {
      if (p.removed) continue;
      if (!p.rewritten) out += recode ? codepage::fromCp1252(p.raw).toUtf8() : p.raw;
      else if (folded_) out += foldedLine(*p.rewritten, lineEnd_);
      else out += p.rewritten->toUtf8() + lineEnd_;
    }
    return out;
  }

 private:
  bool utf8_;
  std::vector<Property> props_;
  QByteArray lineEnd_;
  bool folded_ = false, v21_ = false;
};

bool changed(const Contact& a, const Contact& b, std::initializer_list<ContactField> fields) {
  return std::any_of(fields.begin(), fields.end(), [&](ContactField f) { return a[f] != b[f]; });
}

// Component i of a structured value: the old one where its value is unchanged, else the new.
void setComponent(QStringList& parts, int i, bool isChanged, const QString& value) {
  while (parts.size() <= i) parts << QString();
  if (isChanged) parts[i] = value;
}

void editName(CardEdit& e, const Contact& b, const Contact& a) {
  const bool extras = a.namePrefix != b.namePrefix || a.nameSuffix != b.nameSuffix;
  if (!changed(b, a, {FName, LName, MiddleInit}) && !extras) return;
  const int n = e.last("N");
  QStringList parts = n >= 0 && !e.at(n).quotedPrintable ? splitUnescaped(e.at(n).value, u';') : QStringList();
  // The names themselves always: the old N may have named nobody (the name came from FN).
  setComponent(parts, 0, true, e.escaped(a[LName]));
  setComponent(parts, 1, true, e.escaped(a[FName]));
  setComponent(parts, 2, a[MiddleInit] != b[MiddleInit] || n < 0, e.escaped(a[MiddleInit]));
  setComponent(parts, 3, a.namePrefix != b.namePrefix || n < 0, e.escaped(a.namePrefix));
  setComponent(parts, 4, a.nameSuffix != b.nameSuffix || n < 0, e.escaped(a.nameSuffix));
  e.put(n, "N", parts.join(u';'), false, e.nameSpot());
  QStringList full;
  for (const QString& part : {a.namePrefix, a[FName], a[MiddleInit], a[LName], a.nameSuffix})
    if (!part.isEmpty()) full << part;
  const int fn = e.last("FN");
  if (!full.isEmpty()) e.put(fn, "FN", e.escaped(full.join(u' '), false), false, e.nameSpot() + 1);
}

// The address the reader takes: the first marked home, else the first.
int chosenAddress(const CardEdit& e) {
  const int home = e.firstWhere("ADR", [](const Property& p) { return p.types.contains("home"); });
  return home >= 0 ? home : e.firstWhere("ADR", [](const Property&) { return true; });
}

void editAddress(CardEdit& e, const Contact& b, const Contact& a) {
  if (!changed(b, a, {FStreet, SStreet, City, State, Zip, Country})) return;
  const int i = chosenAddress(e);
  bool empty = true;
  for (ContactField f : {FStreet, SStreet, City, State, Zip, Country}) empty = empty && a[f].isEmpty();
  if (empty) return e.drop(i);
  const bool fresh = i < 0 || e.at(i).quotedPrintable;
  QStringList parts = fresh ? QStringList() : splitUnescaped(e.at(i).value, u';');
  const bool street = changed(b, a, {FStreet, SStreet}) || fresh;
  setComponent(parts, 1, street, e.escaped(a[SStreet]));
  setComponent(parts, 2, street, e.escaped(a[FStreet]));
  const std::pair<int, ContactField> rest[] = {{3, City}, {4, State}, {5, Zip}, {6, Country}};
  for (const auto& [k, f] : rest) setComponent(parts, k, a[f] != b[f] || fresh, e.escaped(a[f]));
  e.put(i, "ADR;TYPE=HOME", parts.join(u';'));
}

// The TEL the reader took a phone from.
int chosenPhone(const CardEdit& e, ContactField field) {
  auto usable = [](const Property& p) {
    return !p.value.trimmed().isEmpty() && !p.types.contains("fax") && !p.types.contains("pager");
  };
  auto kind = [](const Property& p) -> std::optional<ContactField> {
    if (p.types.contains("cell")) return CPhone;
    if (p.types.contains("work")) return WPhone;
    if (p.types.contains("home")) return HPhone;
    return std::nullopt;
  };
  const int typed = e.firstWhere("TEL", [&](const Property& p) { return usable(p) && kind(p) == field; });
  if (typed >= 0 || field != HPhone) return typed;
  return e.firstWhere("TEL", [&](const Property& p) { return usable(p) && !kind(p); });
}

void editSimple(CardEdit& e, int i, const char* newHead, const QString& value, bool dropValueType = false) {
  if (value.isEmpty()) return e.drop(i);
  e.put(i, newHead, value, dropValueType);
}

QString bdayOf(const QString& shown) {
  if (const QDate day = QDate::fromString(shown, "MM/dd/yyyy"); day.isValid()) return day.toString("yyyy-MM-dd");
  if (const QDate noYear = QDate::fromString(shown + "/2000", "MM/dd/yyyy"); shown.size() == 5 && noYear.isValid())
    return "--" + noYear.toString("MMdd");
  return shown;
}

}  // namespace

bool reminderOf(QByteArrayView card) { return !card.contains(QByteArray(kReminderPropertyName) + ":0"); }

QByteArray editedCard(const QByteArray& card, const Contact& b, const Contact& a) {
  CardEdit e(card);
  editName(e, b, a);
  editAddress(e, b, a);
  const std::pair<ContactField, const char*> phones[] = {
      {HPhone, "TEL;TYPE=HOME,VOICE"}, {CPhone, "TEL;TYPE=CELL,VOICE"}, {WPhone, "TEL;TYPE=WORK,VOICE"}};
  for (const auto& [field, head] : phones)
    if (a[field] != b[field]) editSimple(e, chosenPhone(e, field), head, e.escaped(a[field], false), true);
  if (a[Email] != b[Email]) {
    int i = e.firstWhere("EMAIL", [](const Property& p) { return p.preferred && !p.value.trimmed().isEmpty(); });
    if (i < 0) i = e.firstWhere("EMAIL", [](const Property& p) { return !p.value.trimmed().isEmpty(); });
    editSimple(e, i, "EMAIL;TYPE=INTERNET", e.escaped(a[Email], false));
  }
  if (a[Birthdate] != b[Birthdate]) editSimple(e, e.last("BDAY"), "BDAY", bdayOf(a[Birthdate]), true);
  if (a[Category] != b[Category]) {
    QStringList words;
    for (const QString& w : a[Category].split(u';', Qt::SkipEmptyParts)) words << e.escaped(w.trimmed());
    editSimple(e, e.last("CATEGORIES"), "CATEGORIES", words.join(u','));
  }
  if (a[Notes] != b[Notes]) {
    const std::vector<int> notes = e.all("NOTE");
    for (size_t k = 1; k < notes.size(); ++k) e.drop(notes[k]);
    editSimple(e, notes.empty() ? -1 : notes[0], "NOTE", e.escaped(a[Notes], false));
  }
  if (a.organisation != b.organisation) {
    const int i = e.last("ORG");
    QStringList parts = i >= 0 && !e.at(i).quotedPrintable ? splitUnescaped(e.at(i).value, u';') : QStringList();
    setComponent(parts, 0, true, e.escaped(a.organisation));
    if (a.organisation.isEmpty() && parts.join(QString()).isEmpty()) e.drop(i);
    else e.put(i, "ORG", parts.join(u';'));
  }
  if (a.reminderOn != b.reminderOn) e.put(e.last(kReminderPropertyName), kReminderPropertyName, a.reminderOn ? "1" : "0");
  return e.bytes();
}

QByteArray newCard(const Contact& contact, const QByteArray& lineEnd) {
  QByteArray base = cardOf(contact.fields);
  if (lineEnd != "\r\n") base.replace("\r\n", lineEnd);
  // What the plain card lacks (name prefix and suffix, organisation, a reminder switched off)
  // goes in as an edit of it.
  const QString text = utf8OrWindows1252(base);
  StringLines lines(text);
  CardReader reader(lines);
  Card card;
  reader.next(card);
  Contact written = contactOfCard(card);
  written.reminderOn = true;
  return editedCard(base, written, contact);
}

}  // namespace vcard
