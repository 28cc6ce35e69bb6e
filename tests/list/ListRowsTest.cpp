// SPDX-License-Identifier: GPL-3.0-or-later
// The contact list's rules as plain functions: the row text, which contacts a search lists,
// the order of the rows, and the Edit menu's clipboard text.
#include "contacts/ContactFile.h"
#include "core/NameOrder.h"
#include "list/ContactList.h"
#include "list/ContactListModel.h"
#include "list/ContactListWidget.h"
#include "list/ContactsReport.h"
#include "list/ListEditing.h"
#include "list/ListRows.h"
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A record as stored, members written as given (no upper-casing, so a small initial stays).
ContactRecord stored(std::initializer_list<std::pair<Member, QString>> members) {
  ContactRecord r;
  for (const auto& [m, v] : members) r.setMember(m, v);
  return r;
}

const QString kTab = "\t";

}  // namespace

// Every value shows in its own column (list, copied rows, report), cut with "…" when too long;
// deleted records are left out; the report offers the pages it prints and prints those chosen.
TEST(ListAndReportColumns, EveryValueInItsColumn) {
  struct Case {
    QString first, mi, last, city, home, email;
    QStringList printed;  // name, city, home, e-mail as the report prints them
  } const cases[] = {
      {"Ann", "", "Lee", "Boston", "(217) 555-0111", "ann@example.com",
       {"Ann Lee", "Boston", "(217) 555-0111", "ann@example.com"}},
      {"Bartholomew", "X", "Featherstonehaug", "Rancho Cucamonga", "+1 217 555 0111", QString(38, u'a') + "@x.org",
       // Wider than their columns: set smaller, whole.
       {"Bartholomew X. Featherstonehaug", "Rancho Cucamonga", "+1 217 555 0111", QString(38, u'a') + "@x.org"}},
      {"Cy", "7", "Fox", "", "", "", {"Cy Fox", "", "", ""}},  // only a letter initial shows
  };
  QTemporaryDir dir;
  QByteArray bytes = recordBytes(kDeletedMarker, "Gone");
  for (const Case& c : cases) {
    ContactFields f;
    std::tie(f[FName], f[MiddleInit], f[LName], f[City], f[HPhone], f[Email]) =
        std::tie(c.first, c.mi, c.last, c.city, c.home, c.email);
    bytes += ContactRecord::fromFields(f, true).bytes();
  }
  writeBytes(dir.filePath("a.DAT"), bytes);
  const std::vector<ListEntry> rows = loadContactList(*ContactFile::openForReading(dir.filePath("a.DAT")), {}).entries;
  ASSERT_EQ(rows.size(), 3u);  // the deleted record is no contact
  const QString shown0 = shownListRow(rows[0]), shown1 = shownListRow(rows[1]);
  EXPECT_EQ(shown0.size(), shown1.size());  // copied rows line up
  EXPECT_EQ(shown0.indexOf(kTab), shown1.indexOf(kTab));
  const QFontMetricsF fm(QFont("Liberation Sans", 10));
  const std::vector<double> at = {200, 320, 350, 420, 520, 620};
  const std::vector<ListCell> a = listCells(shown0, fm, at, 1e3), b = listCells(shown1, fm, at, 1e3);
  ASSERT_EQ(a.size(), 7u);
  for (size_t k = 0; k < a.size(); ++k)
    EXPECT_TRUE(a[k].leftPx == b[k].leftPx && fm.horizontalAdvance(b[k].text) <= b[k].widthPx) << k;
  EXPECT_EQ(a[4].text, "(217) 555-0111");
  FakePlatform fake;
  fake.answerPrint(1);
  printContactsReport(fake, *fake.printDevice(), rows, {});
  const int line = 8, fields[] = {0, 1, 4, 6};
  for (size_t r = 0; r < rows.size(); ++r)
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(fake.surface.textAt(0, 0, line + int(r), kReportColumns[fields[k]].column), cases[r].printed[k]);
  for (const PrintedLine& l : fake.surface.documents()[0].pages[0].lines)
    for (const PrintedRun& run : l.runs)
      EXPECT_TRUE(l.fontSize != 10 || run.xPt + run.text.size() * 0.6 * (run.fontSize ? run.fontSize : 10) <= 792 - 14)
          << run.text.toStdString();
  const std::vector<ListEntry> many(200, rows[0]);
  FakePlatform all, some;
  all.answerPrint(1);
  printContactsReport(all, *all.printDevice(), many, {});
  EXPECT_EQ(all.printDialogs.at(0).maxPage, int(all.surface.documents()[0].pages.size()));
  some.printAnswers.push_back(PrintDialogResult{1, false, 2, 3});
  printContactsReport(some, *some.printDevice(), many, {});
  ASSERT_EQ(some.surface.documents()[0].pages.size(), 2u);
  EXPECT_EQ(some.surface.pageText(0, 0), all.surface.pageText(0, 1));
  EXPECT_EQ(some.surface.pageText(0, 1), all.surface.pageText(0, 2));
}

// A screen reader hears each field of a row with its column's name and no padding; blank
// fields are left out, and text pasted into the list reads as it is.
TEST(ListRowSpoken, EachFieldWithItsColumnsName) {
  ContactFields full = person("John", "Smith");
  full[MiddleInit] = "Q";
  std::tie(full[City], full[State], full[Zip], full[HPhone], full[CPhone], full[Email]) =
      std::tie("Springfield", "IL", "62704", "217-555-0111", "217-555-0112", "js@example.com");
  ContactFields sparse = person("Ann", "Lee");
  sparse[Zip] = "02134";
  const std::pair<QString, QString> cases[] = {
      {listRowText(ContactRecord::fromFields(full, true).contact(), LastNameFirst),
       "Smith, John Q.; City: Springfield; State: IL; Zip: 62704; Home phone: 217-555-0111; "
       "Cell phone: 217-555-0112; Email address: js@example.com"},
      {listRowText(ContactRecord::fromFields(sparse, true).contact(), FirstNameFirst), "Ann Lee; Zip: 02134"},
      {"Pasted  text", "Pasted text"},
  };
  for (const auto& [row, spoken] : cases) EXPECT_EQ(spokenListRow(row), spoken);
}

TEST(ListSearch, FieldContainsTheTextAsTyped) {
  struct Case {
    SearchType type;
    Member member;
    QString stored, searchFor;
    bool listed;
  };
  const Case cases[] = {
      {SearchLastName, memberOf(LName), "Smith", "smi", true},
      {SearchLastName, memberOf(LName), "Goldsmith", "smi", true},
      {SearchLastName, memberOf(LName), "Smith", "smi ", false},  // not trimmed
      {SearchFirstName, memberOf(FName), "Émile", "ÉMI", true},
      {SearchCity, memberOf(City), "Springfield", "FIELD", true},
      {SearchState, memberOf(State), "IL", "il", true},
      {SearchZip, memberOf(Zip), "K1A 0B1", "k1a", false},  // zip codes compare exactly
      {SearchZip, memberOf(Zip), "K1A 0B1", "K1A", true},
      {SearchEmail, memberOf(Email), "ann@example.com", "EXAMPLE", true},
      {SearchCategory, memberOf(Category), "Christmas;Golf", "golf", true},
      {SearchCategory, memberOf(Category), "Christmas;Golf", "Tennis", false},
      {SearchCity, memberOf(City), "", "", false},  // an empty text lists the non-blank fields
      {SearchCity, memberOf(City), "Boston", "", true},
      {SearchAll, memberOf(City), "", "anything", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchesSearch(stored({{c.member, c.stored}}).contact(), c.type, c.searchFor), c.listed)
        << c.stored.toStdString() << " / " << c.searchFor.toStdString();
  EXPECT_EQ(searchDisplay("Last name", "smi"), "Last name = smi");
  EXPECT_EQ(searchDisplay("", "zzz"), " = zzz");
}

TEST(ListLoading, SortedInTheUsersLanguageWithRecordNumbersAndFieldWord) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.DAT");
  writeBytes(path, recordBytes("Zed", "Young") + recordBytes("Émile", "Zola") + recordBytes("ann", "Smith") +
                       recordBytes("Bob", "Goldsmith"));
  const auto file = ContactFile::openForReading(path);
  auto names = [](const LoadedList& l) {
    QStringList out;
    for (const ListEntry& e : l.entries) out << e.text.section(u'\t', 0, 0).trimmed() + "#" + QString::number(e.record);
    return out;
  };
  const LoadedList all = loadContactList(*file, {});
  EXPECT_EQ(names(all), (QStringList{"ann Smith#3", "Bob Goldsmith#4", "Émile Zola#2", "Zed Young#1"}));
  EXPECT_EQ(all.fieldWord, "");

  const LoadedList byLast = loadContactList(*file, {SearchLastName, "smi", LastNameFirst});
  EXPECT_EQ(names(byLast), (QStringList{"Goldsmith, Bob#4", "Smith, ann#3"}));
  EXPECT_EQ(byLast.fieldWord, "Last name");
  EXPECT_FALSE(byLast.failure);

  const LoadedList none = loadContactList(*file, {SearchCity, "Paris", FirstNameFirst});
  EXPECT_TRUE(none.entries.empty());
  EXPECT_EQ(none.fieldWord, "");  // nothing matched
}

TEST(ListEditMenu, CopiedRowsBeginWithLineEndsAndPastePiecesIncludeEmptyOnes) {
  EXPECT_EQ(copiedRowsText({"Ann\tBoston", "Bob\tParis"}), "\r\nAnn\tBoston\r\nBob\tParis");
  EXPECT_EQ(copiedRowsText({}), "");
  EXPECT_EQ(pastedRows("\r\nAnn\tBoston\r\nBob\tParis"), (QStringList{"", "Ann\tBoston", "Bob\tParis"}));
  EXPECT_EQ(pastedRows("one"), (QStringList{"one"}));
}

TEST(ListModel, PastedRowsTakeTheirSortedPlaceWithRecordZeroAndCutRemovesRows) {
  ContactListModel model;
  model.add({{"Ann", 3}, {"Bob", 1}, {"Dan", 2}});
  model.addPasted({"Cy", "", "bob"});
  auto shown = [&] {
    QStringList out;
    for (const ListEntry& e : model.entries()) out << e.text + "#" + QString::number(e.record);
    return out;
  };
  EXPECT_EQ(shown(), (QStringList{"#0", "Ann#3", "Bob#1", "bob#0", "Cy#0", "Dan#2"}));
  model.remove({5, 0, 2, 3});
  EXPECT_EQ(shown(), (QStringList{"Ann#3", "Cy#0"}));

  // Many rows at once are merged in one step, in the same places.
  QStringList many;
  for (int i = 0; i < 100; ++i) many << QString("Row %1").arg(i, 3, 10, QChar(u'0'));
  many << "Ann";
  model.addPasted(many);
  ASSERT_EQ(model.rowCount(), 103);
  EXPECT_EQ(shown().mid(0, 3), (QStringList{"Ann#3", "Ann#0", "Cy#0"}));
  EXPECT_EQ(model.data(model.index(102), ContactListModel::RecordRole).toInt(), 0);
  EXPECT_EQ(model.data(model.index(102), Qt::DisplayRole).toString(), "Row 099");
}

// A suffix ends the name in either order, so father and son differ and still sort by name.
TEST(ListRows, ANameSuffixEndsTheName) {
  Contact c;
  std::tie(c[FName], c[MiddleInit], c[LName], c.nameSuffix, c.namePrefix) =
      std::tuple<QString, QString, QString, QString, QString>{"Robert", "A", "Ruiz", "Jr.", "Mr."};
  EXPECT_TRUE(listRowText(c, FirstNameFirst).startsWith("Robert A. Ruiz Jr.  "));
  EXPECT_TRUE(listRowText(c, LastNameFirst).startsWith("Ruiz, Robert A. Jr.  "));
}

// A list keeps its rows without the filling blanks; they sort as the filled rows it shows would.
TEST(ListRows, KeptWithoutFillingTheySortAsShown) {
  const std::vector<std::array<const char*, 4>> people = {
      {"Ann", "Lee", "Salem", "ann@x.org"},       {"Ann", "Lee-Smith", "Ames", ""}, {"Ann", "Leeds", "", ""},
      {"Ann", "Lee", "Salem Heights", ""},        {"Ann", "Lee", "", "a@x.org"},    {"Ann", "Le", "Zion", ""},
      {"ann", "lee", "salem", ""},                {"Ann", "Lee Jr", "", ""},        {"Bo", "", "Ames", ""},
      {"Ann", "Lee", "Salem", "ann@x.org.uk"}};
  struct Row {
    QString kept, shown;
  };
  std::vector<Row> byKept, byShown;
  for (const auto& p : people) {
    Contact c;
    std::tie(c[FName], c[LName], c[City], c[Email]) = std::tuple<QString, QString, QString, QString>{p[0], p[1], p[2], p[3]};
    for (SortOrder order : {FirstNameFirst, LastNameFirst}) {
      byKept.push_back({listRowValues(c, order), listRowText(c, order)});
      EXPECT_EQ(filledListRow(byKept.back().kept), byKept.back().shown);
    }
  }
  byShown = byKept;
  text::sortByName(byKept, [](const Row& r) -> const QString& { return r.kept; });
  text::sortByName(byShown, [](const Row& r) -> const QString& { return r.shown; });
  for (size_t i = 0; i < byKept.size(); ++i) EXPECT_EQ(byKept[i].shown, byShown[i].shown) << i;
}
