// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/HeaderNames.h"

#include "contacts/AddressLines.h"
#include "contacts/HomeCountry.h"
#include "exchange/HeaderNameTable.h"
#include "exchange/ImportLayouts.h"

#include <QRegularExpression>

#include <algorithm>

namespace importing {
namespace {

// Caption endings of Google's address group columns; the index is shared with kAddressPartFields
// and with Group::parts, so the three orders must stay the same.
constexpr std::array<const char*, 6> kAddressParts = {"Street", "Extended Address", "City",
                                                      "Region", "Postal Code", "Country"};
// The contact field each address part fills, at the same index as its caption in
// kAddressPartFields, so "City" at index 2 fills City.
constexpr std::array<ContactField, 6> kAddressPartFields = {FStreet, SStreet, City, State, Zip, Country};

// Only the first argument is trimmed; the comparison ignores case.
bool same(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// A caption as names are compared: blanks around it ignored, composed (a file written on a
// Mac may decompose "é"), case folded.
QString nameKey(const QString& caption) {
  // simplified() also folds runs of blanks inside the caption, so "First  Name" and "First Name"
  // give the same key.
  return caption.simplified().normalized(QString::NormalizationForm_C).toCaseFolded();
}

// One known caption: the role it names, its key as nameKey builds it, and whether dates under it
// put the day first.
struct NameKey {
  int role;
  QString key;
  bool dayFirst = false;
};

const std::vector<NameKey>& nameKeys() {
  // Built once, on the first call; the header table's names come first, so for one role their
  // columns come before the export's own names in columns_.
  static const std::vector<NameKey> keys = [] {
    std::vector<NameKey> out;
    // A name's position in the table decides its rank for its role: the constructor visits names
    // in this order.
    for (const HeaderName& h : kHeaderNames) out.push_back({h.role, nameKey(QString::fromUtf8(h.name)), h.dayFirst});
    // This program's own export reads back whatever its columns, last of the names.
    for (const ContactFieldInfo& info : kContactFieldTable) out.push_back({info.field, nameKey(info.exported)});
    return out;
  }();
  return keys;
}

// Google puts several values in one cell, separated by " ::: "; the first is the main one.
QString firstValue(const QString& cell) { return cell.section(" ::: ", 0, 0); }

// "* Mobile" (starred: the primary one) reads as "mobile".
QString labelOf(const QString& cell) {
  QString label = firstValue(cell).trimmed().toLower();
  if (label.startsWith(u'*')) label = label.mid(1).trimmed();
  return label;
}

// Labels of the system's own groups ("* myContacts", "* starred") are not categories.
QString categoriesOf(const QString& cell, bool googleLabels) {
  if (!googleLabels) return cell;
  QStringList kept;
  for (const QString& label : cell.split(" ::: "))
    if (!label.trimmed().startsWith(u'*')) kept << label.trimmed();
  return kept.join(u';');
}

// A day-first date (10.04.1980, 10/04/1980, 10.04.) as YYYY-MM-DD or --MM-DD, for the
// cleaning to read; any other text as it is.
QString dayFirstAsIso(const QString& date) {
  // Day, then month, then an optional four-digit year, each separated by ".", "/" or "-", with an
  // optional trailing dot: "10.04.1980" gives "1980-04-10", and "3/7" with no year gives
  // "--07-03".
  static const QRegularExpression dmy(R"(^\s*(\d{1,2})[./-](\d{1,2})(?:[./-](\d{4}))?\.?\s*$)");
  const QRegularExpressionMatch m = dmy.match(date);
  if (!m.hasMatch()) return date;
  const QString year = m.captured(3).isEmpty() ? QString("-") : m.captured(3);
  return year + "-" + m.captured(2).rightJustified(2, u'0') + "-" + m.captured(1).rightJustified(2, u'0');
}

// Group numbers start at 1; asking for number 3 first grows the list to three groups, and groups 1
// and 2 keep every column at -1 until their captions appear.
template <class T>
T& groupAt(std::vector<T>& groups, int number) {
  if (int(groups.size()) < number) groups.resize(number);
  return groups[number - 1];
}

}  // namespace

NamedColumns::NamedColumns(const CsvRow& header) : header_(header) {
  // Matches captions such as "Phone 1 - Label" or "E-mail 2 - Value": kind, a number of up to
  // three digits, then the part.
  static const QRegularExpression grouped(R"(^(E-?mail|Phone|Address) (\d{1,3}) - (.+)$)",
                                          QRegularExpression::CaseInsensitiveOption);
  std::vector<QString> captions;
  for (const QString& caption : header) captions.push_back(nameKey(caption));
  std::array<std::vector<int>, kHeaderRoleCount> byRole;
  // Every known name is tested against every caption, and the find check keeps a column once per
  // role even when two names of that role share a key.
  for (const NameKey& name : nameKeys())
    for (int i = 0; i < int(captions.size()); ++i)
      if (captions[i] == name.key && std::find(byRole[name.role].begin(), byRole[name.role].end(), i) == byRole[name.role].end())
      {
        byRole[name.role].push_back(i);
        if (name.dayFirst) dayFirst_.push_back(i);
      }
  // The first kContactFieldCount roles are the contact fields themselves; the roles after them are
  // kept in the members below.
  std::copy(byRole.begin(), byRole.begin() + kContactFieldCount, columns_.begin());
  fullName_ = byRole[FullName];
  organisation_ = byRole[Organisation];
  suffix_ = byRole[NameSuffix];
  // A prefix column is Outlook's "Title" beside its "Suffix"; alone, a "Title" is a job's (Yahoo).
  if (!suffix_.empty()) prefix_ = byRole[NamePrefix];
  // The six work roles are read as consecutive values starting at WorkStreet, in the order street,
  // street 2, city, region, postcode, country.
  for (int part = 0; part < 6; ++part) work_[size_t(part)] = byRole[WorkStreet + part];
  auto first = [&](int role) { return byRole[role].empty() ? -1 : byRole[role].front(); };
  // Only the first column of each birth role counts; when either the month or the day column is
  // missing, all three are set to -1, so birthdateOf returns empty and captionsUsed skips them.
  birthYear_ = first(BirthYear);
  birthMonth_ = first(BirthMonth);
  birthDay_ = first(BirthDay);
  // German names Outlook's birthday and Thunderbird's birth day alike: beside a birth month
  // column it is the day.
  if (birthMonth_ >= 0 && birthDay_ >= 0)
    std::erase(columns_[Birthdate], birthDay_);
  else
    birthYear_ = birthMonth_ = birthDay_ = -1;
  // A second pass over the raw captions finds Google's numbered groups; a caption can be both a
  // known name and part of a group.
  for (int i = 0; i < header.size(); ++i) {
    const QRegularExpressionMatch m = grouped.match(header[i].trimmed());
    // Number 0 is skipped because groupAt counts from 1.
    if (!m.hasMatch() || m.captured(2).toInt() < 1) continue;
    const QString kind = m.captured(1).toLower();
    const QString part = m.captured(3);
    // Any kind other than phone or address ("email" or "e-mail") goes to the e-mail groups.
    auto& groups = kind == "phone" ? phones_ : kind == "address" ? addresses_ : emails_;
    Group& g = groupAt(groups, m.captured(2).toInt());
    if (same(part, "Label") || same(part, "Type")) g.label = i;
    if (same(part, "Value")) g.value = i;
    if (same(part, "Formatted")) g.formatted = i;
    for (std::size_t p = 0; p < kAddressParts.size(); ++p)
      if (same(part, kAddressParts[p])) g.parts[p] = i;
  }
}

// An organisation column alone does not count, and an e-mail group counts only when it has a Value
// column.
bool NamedColumns::usable() const {
  const bool emailGroup = std::any_of(emails_.begin(), emails_.end(), [](const Group& g) { return g.value >= 0; });
  return !columns_[FName].empty() || !columns_[LName].empty() || !columns_[Email].empty() || !fullName_.empty() ||
         emailGroup;
}

QString NamedColumns::cell(const CsvRow& line, int column) const {
  // A column of -1 or one past a short row reads as empty, so absent group parts and ragged lines
  // need no further checks.
  return column >= 0 && column < line.size() ? line[column] : QString();
}

ContactFields NamedColumns::read(const CsvRow& line, unsigned fields, ImportExtras* extras) const {
  ContactFields f;
  for (int field = 0; field < kContactFieldCount; ++field) {
    if (!(fields & bit(ContactField(field)))) continue;
    // Columns are tried in rank order; the first one with a non-blank cell gives the field and the
    // break ends the search.
    for (int column : columns_[field]) {
      const QString value = cell(line, column);
      if (value.trimmed().isEmpty()) continue;
      const bool googleLabels =
          field == Category && (same(header_[column], "Labels") || same(header_[column], "Group Membership"));
      // Notes keep every " ::: " value; other fields take only the first value.
      f[field] = field == Category ? categoriesOf(value, googleLabels)
                 : field == Notes  ? value
                                   : firstValue(value);
      if (field == MiddleInit) f[field] = f[field].trimmed().left(1);
      // Only a column found under a day-first name is rewritten, e.g. "10.04.1980" becomes
      // "1980-04-10".
      if (field == Birthdate && std::find(dayFirst_.begin(), dayFirst_.end(), column) != dayFirst_.end())
        f[field] = dayFirstAsIso(f[field]);
      break;
    }
  }
  // Groups fill only fields the named columns left empty, so a named column always wins over a
  // Google group.
  readGroups(line, f, fields, extras);
  if (extras) readExtras(line, *extras);
  // The name fallbacks run only when both name fields are requested and both came out blank.
  if ((fields & bit(FName)) && (fields & bit(LName)) && f[FName].trimmed().isEmpty() &&
      f[LName].trimmed().isEmpty()) {
    QString organisation;
    for (int column : organisation_)
      if (organisation.isEmpty()) organisation = cell(line, column).simplified();
    // The first non-blank full-name column decides; when it equals the organisation the names stay
    // empty and the organisation fills LName below.
    for (int column : fullName_) {
      const QString full = cell(line, column).simplified();
      if (full.isEmpty()) continue;
      // A display name that is the organisation's names no person: it stays whole.
      if (full.compare(organisation, Qt::CaseInsensitive) == 0) break;
      // The split is at the last space: "Mary Ann Smith" gives "Mary Ann" and "Smith"; "Cher" has
      // no space, so FName is empty and mid(0) puts the whole name in LName.
      const qsizetype space = full.lastIndexOf(u' ');
      f[FName] = space < 0 ? QString() : full.left(space);
      f[LName] = full.mid(space + 1);
      break;
    }
    // No name at all: the organisation stands in, as address books show such a contact.
    for (int column : organisation_)
      if (f[LName].trimmed().isEmpty() && f[FName].trimmed().isEmpty()) f[LName] = cell(line, column).simplified();
  }
  // The three birth columns are used only when no birthdate column gave a date.
  if ((fields & bit(Birthdate)) && f[Birthdate].isEmpty()) f[Birthdate] = birthdateOf(line);
  return f;
}

// YYYY-MM-DD, or --MM-DD when the year is left empty (a birthday whose year is not known).
QString NamedColumns::birthdateOf(const CsvRow& line) const {
  if (birthMonth_ < 0) return {};
  const QString y = cell(line, birthYear_).trimmed(), m = cell(line, birthMonth_).trimmed(),
                d = cell(line, birthDay_).trimmed();
  // An empty year yields "--MM-DD": y "", m "4", d "10" gives "--04-10"; a two-digit year such as
  // "80" is padded to "0080".
  if (m.isEmpty() || d.isEmpty()) return {};
  return (y.isEmpty() ? QString("-") : y.rightJustified(4, u'0')) + "-" + m.rightJustified(2, u'0') + "-" +
         d.rightJustified(2, u'0');
}

void NamedColumns::readExtras(const CsvRow& line, ImportExtras& extras) const {
  // The first column whose first value is non-blank, with its blanks simplified.
  auto first = [&](const std::vector<int>& columns) {
    for (int column : columns)
      if (const QString v = firstValue(cell(line, column)).simplified(); !v.isEmpty()) return v;
    return QString();
  };
  extras.namePrefix = first(prefix_);
  extras.nameSuffix = first(suffix_);
  extras.organisation = first(organisation_);
  // Named work columns become one extra address, appended after the group addresses that
  // readGroups added, and only when any part is non-empty.
  OtherAddress work{"Work address", {}};
  for (std::size_t part = 0; part < work.parts.size(); ++part) work.parts[part] = first(work_[part]);
  if (std::any_of(work.parts.begin(), work.parts.end(), [](const QString& p) { return !p.isEmpty(); }))
    extras.otherAddresses.push_back(std::move(work));
}

void NamedColumns::readGroups(const CsvRow& line, ContactFields& f, unsigned fields, ImportExtras* extras) const {
  for (const Group& g : emails_) {
    // The first group with a non-empty value fills Email, and only when no named column did.
    const QString value = firstValue(cell(line, g.value)).trimmed();
    if ((fields & bit(Email)) && f[Email].isEmpty() && !value.isEmpty()) f[Email] = value;
  }
  for (const Group& g : phones_) {
    const QString label = labelOf(cell(line, g.label));
    const QString value = firstValue(cell(line, g.value)).trimmed();
    // Labels match by substring, so "Work Fax" is skipped; "mobile" is tested before "work", so
    // "Work Mobile" goes to CPhone; a blank label goes to HPhone.
    if (value.isEmpty() || label.contains("fax") || label.contains("pager")) continue;
    const ContactField field = label.contains("mobile") || label.contains("cell") ? CPhone
                               : label.contains("work")                          ? WPhone
                                                                                 : HPhone;
    // For each phone field, the first group whose label selects it wins.
    if ((fields & bit(field)) && f[field].isEmpty()) f[field] = value;
  }
  // The home address, else the first address that has anything in it; the others aside.
  const Group* chosen = nullptr;
  std::vector<const Group*> filledGroups;
  for (const Group& g : addresses_) {
    const bool filled =
        std::any_of(g.parts.begin(), g.parts.end(), [&](int c) { return !cell(line, c).trimmed().isEmpty(); }) ||
        !cell(line, g.formatted).trimmed().isEmpty();
    if (!filled) continue;
    filledGroups.push_back(&g);
    // A home group replaces an earlier non-home choice but never an earlier home one; with groups
    // 1 "work" and 2 "home", group 1 is chosen first, then group 2 replaces it and group 1 becomes
    // a "Work address" extra.
    if (labelOf(cell(line, g.label)) == "home" && (!chosen || labelOf(cell(line, chosen->label)) != "home")) chosen = &g;
    if (!chosen) chosen = &g;
  }
  if (!chosen) return;
  // Every other filled group goes to the extras in group order, named by its label.
  if (extras)
    for (const Group* g : filledGroups)
      if (g != chosen) {
        const QString label = labelOf(cell(line, g->label));
        extras->otherAddresses.push_back({label == "work"   ? QStringLiteral("Work address")
                                          : label == "home" ? QStringLiteral("Home address")
                                                            : QStringLiteral("Other address"),
                                          groupAddress(line, *g)});
      }
  const std::array<QString, 6> parts = groupAddress(line, *chosen);
  for (std::size_t p = 0; p < kAddressParts.size(); ++p) {
    const ContactField field = kAddressPartFields[p];
    if ((fields & bit(field)) && f[field].isEmpty()) f[field] = parts[p];
  }
}

// A group's address as its parts; one typed as free text ("Formatted") read by its country's block.
std::array<QString, 6> NamedColumns::groupAddress(const CsvRow& line, const Group& g) const {
  // Formatted is read only when every part is blank; only its first value is used, split at runs
  // of CR and LF, and the saved home country is passed to addressFromLines with the lines.
  const bool noParts = std::all_of(g.parts.begin(), g.parts.end(), [&](int c) { return cell(line, c).trimmed().isEmpty(); });
  if (noParts) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    const postal::PostalAddress a =
        postal::addressFromLines(firstValue(cell(line, g.formatted)).split(lineBreaks), postal::savedHomeCountry());
    return {a.street1, a.street2, a.city, a.region, a.postcode, a.country};
  }
  std::array<QString, 6> parts;
  for (std::size_t p = 0; p < parts.size(); ++p) parts[p] = firstValue(cell(line, g.parts[p]));
  return parts;
}

// Captions come back trimmed, each once, in the order read() consults them: field columns, name
// fallbacks, birth columns, then groups.
QStringList NamedColumns::captionsUsed(unsigned fields) const {
  QStringList used;
  auto add = [&](int column) {
    if (column >= 0 && column < header_.size() && !used.contains(header_[column].trimmed()))
      used << header_[column].trimmed();
  };
  for (int field = 0; field < kContactFieldCount; ++field)
    if (fields & bit(ContactField(field)))
      for (int column : columns_[field]) add(column);
  // This mirrors read(): the full-name and organisation columns count only when both name fields
  // are requested.
  if ((fields & bit(FName)) && (fields & bit(LName)))
    for (const auto* columns : {&fullName_, &organisation_})
      for (int column : *columns) add(column);
  if (fields & bit(Birthdate))
    for (int column : {birthYear_, birthMonth_, birthDay_}) add(column);
  // Each group list is paired with the mask that makes read() use it.
  const std::pair<const std::vector<Group>*, unsigned> groups[] = {
      {&emails_, bit(Email)}, {&phones_, kPhoneFields}, {&addresses_, kAddressFields}};
  for (const auto& [list, wanted] : groups)
    if (fields & wanted)
      for (const Group& g : *list) {
        add(g.label);
        add(g.value);
        for (int c : g.parts) add(c);
        // Only address groups have a Formatted column worth listing.
        if (wanted == kAddressFields) add(g.formatted);
      }
  return used;
}

}  // namespace importing
