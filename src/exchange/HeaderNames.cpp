// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/HeaderNames.h"

#include "contacts/AddressLines.h"
#include "contacts/HomeCountry.h"
#include "exchange/ImportLayouts.h"

#include <QRegularExpression>

#include <algorithm>

namespace importing {
namespace {

constexpr std::array<const char*, 6> kAddressParts = {"Street", "Extended Address", "City",
                                                      "Region", "Postal Code", "Country"};
constexpr std::array<ContactField, 6> kAddressPartFields = {FStreet, SStreet, City, State, Zip, Country};

bool same(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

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

template <class T>
T& groupAt(std::vector<T>& groups, int number) {
  if (int(groups.size()) < number) groups.resize(number);
  return groups[number - 1];
}

}  // namespace

NamedColumns::NamedColumns(const CsvRow& header) : header_(header) {
  static const QRegularExpression grouped(R"(^(E-?mail|Phone|Address) (\d{1,3}) - (.+)$)",
                                          QRegularExpression::CaseInsensitiveOption);
  auto take = [&](ContactField field, const char* name) {
    for (int i = 0; name && i < header.size(); ++i)
      if (same(header[i], name) && std::find(columns_[field].begin(), columns_[field].end(), i) == columns_[field].end())
        columns_[field].push_back(i);
  };
  for (const FieldNames& names : kFieldNames)
    for (const char* name : names.names) take(names.field, name);
  // This program's own export reads back whatever its columns, last of the names.
  for (const ContactFieldInfo& info : kContactFieldTable) take(info.field, info.exported);
  for (const char* name : kFullNameNames)
    for (int i = 0; i < header.size(); ++i)
      if (same(header[i], name)) fullName_.push_back(i);
  for (const char* name : kOrganisationNames)
    for (int i = 0; i < header.size(); ++i)
      if (same(header[i], name)) organisation_.push_back(i);
  for (int i = 0; i < header.size(); ++i) {
    if (same(header[i], "Birth Year")) birthYear_ = i;
    if (same(header[i], "Birth Month")) birthMonth_ = i;
    if (same(header[i], "Birth Day")) birthDay_ = i;
    const QRegularExpressionMatch m = grouped.match(header[i].trimmed());
    if (!m.hasMatch() || m.captured(2).toInt() < 1) continue;
    const QString kind = m.captured(1).toLower();
    const QString part = m.captured(3);
    auto& groups = kind == "phone" ? phones_ : kind == "address" ? addresses_ : emails_;
    Group& g = groupAt(groups, m.captured(2).toInt());
    if (same(part, "Label") || same(part, "Type")) g.label = i;
    if (same(part, "Value")) g.value = i;
    if (same(part, "Formatted")) g.formatted = i;
    for (std::size_t p = 0; p < kAddressParts.size(); ++p)
      if (same(part, kAddressParts[p])) g.parts[p] = i;
  }
}

bool NamedColumns::usable() const {
  const bool emailGroup = std::any_of(emails_.begin(), emails_.end(), [](const Group& g) { return g.value >= 0; });
  return !columns_[FName].empty() || !columns_[LName].empty() || !columns_[Email].empty() || !fullName_.empty() ||
         emailGroup;
}

QString NamedColumns::cell(const CsvRow& line, int column) const {
  return column >= 0 && column < line.size() ? line[column] : QString();
}

ContactFields NamedColumns::read(const CsvRow& line, unsigned fields) const {
  ContactFields f;
  for (int field = 0; field < kContactFieldCount; ++field) {
    if (!(fields & bit(ContactField(field)))) continue;
    for (int column : columns_[field]) {
      const QString value = cell(line, column);
      if (value.trimmed().isEmpty()) continue;
      const bool googleLabels =
          field == Category && (same(header_[column], "Labels") || same(header_[column], "Group Membership"));
      f[field] = field == Category ? categoriesOf(value, googleLabels)
                 : field == Notes  ? value
                                   : firstValue(value);
      if (field == MiddleInit) f[field] = f[field].trimmed().left(1);
      break;
    }
  }
  readGroups(line, f, fields);
  if ((fields & bit(FName)) && (fields & bit(LName)) && f[FName].trimmed().isEmpty() &&
      f[LName].trimmed().isEmpty()) {
    for (int column : fullName_) {
      const QString full = cell(line, column).simplified();
      if (full.isEmpty()) continue;
      const qsizetype space = full.lastIndexOf(u' ');
      f[FName] = space < 0 ? QString() : full.left(space);
      f[LName] = full.mid(space + 1);
      break;
    }
    // No name at all: the organisation stands in, as address books show such a contact.
    for (int column : organisation_)
      if (f[LName].trimmed().isEmpty() && f[FName].trimmed().isEmpty()) f[LName] = cell(line, column).simplified();
  }
  if ((fields & bit(Birthdate)) && f[Birthdate].isEmpty() && birthYear_ >= 0 && birthMonth_ >= 0 && birthDay_ >= 0) {
    const QString y = cell(line, birthYear_).trimmed(), m = cell(line, birthMonth_).trimmed(),
                  d = cell(line, birthDay_).trimmed();
    if (!y.isEmpty() && !m.isEmpty() && !d.isEmpty())
      f[Birthdate] = y.rightJustified(4, u'0') + "-" + m.rightJustified(2, u'0') + "-" + d.rightJustified(2, u'0');
  }
  return f;
}

void NamedColumns::readGroups(const CsvRow& line, ContactFields& f, unsigned fields) const {
  for (const Group& g : emails_) {
    const QString value = firstValue(cell(line, g.value)).trimmed();
    if ((fields & bit(Email)) && f[Email].isEmpty() && !value.isEmpty()) f[Email] = value;
  }
  for (const Group& g : phones_) {
    const QString label = labelOf(cell(line, g.label));
    const QString value = firstValue(cell(line, g.value)).trimmed();
    if (value.isEmpty() || label.contains("fax") || label.contains("pager")) continue;
    const ContactField field = label.contains("mobile") || label.contains("cell") ? CPhone
                               : label.contains("work")                          ? WPhone
                                                                                 : HPhone;
    if ((fields & bit(field)) && f[field].isEmpty()) f[field] = value;
  }
  // The home address, else the first address that has anything in it.
  const Group* chosen = nullptr;
  for (const Group& g : addresses_) {
    const bool filled =
        std::any_of(g.parts.begin(), g.parts.end(), [&](int c) { return !cell(line, c).trimmed().isEmpty(); }) ||
        !cell(line, g.formatted).trimmed().isEmpty();
    if (!filled) continue;
    if (labelOf(cell(line, g.label)) == "home") {
      chosen = &g;
      break;
    }
    if (!chosen) chosen = &g;
  }
  if (!chosen) return;
  const bool noParts = std::all_of(chosen->parts.begin(), chosen->parts.end(),
                                   [&](int c) { return cell(line, c).trimmed().isEmpty(); });
  if (noParts) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    const postal::PostalAddress a = postal::addressFromLines(
        firstValue(cell(line, chosen->formatted)).split(lineBreaks), postal::savedHomeCountry());
    const std::pair<ContactField, QString> parts[] = {{FStreet, a.street1}, {SStreet, a.street2}, {City, a.city},
                                                      {State, a.region},   {Zip, a.postcode},     {Country, a.country}};
    for (const auto& [field, value] : parts)
      if ((fields & bit(field)) && f[field].isEmpty()) f[field] = value;
    return;
  }
  for (std::size_t p = 0; p < kAddressParts.size(); ++p) {
    const ContactField field = kAddressPartFields[p];
    if ((fields & bit(field)) && f[field].isEmpty()) f[field] = firstValue(cell(line, chosen->parts[p]));
  }
}

QStringList NamedColumns::captionsUsed(unsigned fields) const {
  QStringList used;
  auto add = [&](int column) {
    if (column >= 0 && column < header_.size() && !used.contains(header_[column].trimmed()))
      used << header_[column].trimmed();
  };
  for (int field = 0; field < kContactFieldCount; ++field)
    if (fields & bit(ContactField(field)))
      for (int column : columns_[field]) add(column);
  if ((fields & bit(FName)) && (fields & bit(LName)))
    for (const auto* columns : {&fullName_, &organisation_})
      for (int column : *columns) add(column);
  if (fields & bit(Birthdate))
    for (int column : {birthYear_, birthMonth_, birthDay_}) add(column);
  const std::pair<const std::vector<Group>*, unsigned> groups[] = {
      {&emails_, bit(Email)}, {&phones_, kPhoneFields}, {&addresses_, kAddressFields}};
  for (const auto& [list, wanted] : groups)
    if (fields & wanted)
      for (const Group& g : *list) {
        add(g.label);
        add(g.value);
        for (int c : g.parts) add(c);
        if (wanted == kAddressFields) add(g.formatted);
      }
  return used;
}

}  // namespace importing
