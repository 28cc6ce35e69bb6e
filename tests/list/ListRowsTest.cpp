// The contact list's rules as plain functions: the row text, which contacts a search lists,
// the order of the rows, and the Edit menu's clipboard text.
#include "contacts/ContactFile.h"
#include "list/ContactList.h"
#include "list/ContactListModel.h"
#include "list/ContactListWidget.h"
#include "list/ListEditing.h"
#include "list/ListRows.h"
#include "support/ContactFiles.h"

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
QString padded(const QString& s, int width) { return s.leftJustified(width, u' '); }

}  // namespace

TEST(ListRow, NameInitialPhonesAndStoredWidths) {
  const QString blanks22(22, u' ');
  struct Case {
    QString mi, home, cell;
    SortOrder order;
    QString name, homeShown, cellShown;
  };
  const Case cases[] = {
      {"Q", "555-123-4567", "", FirstNameFirst, "John Q. Smith", padded("555-123-4567", 15), blanks22},
      {"Q", "", "555-123-4567", LastNameFirst, "Smith, John Q. ", blanks22, padded("555-123-4567", 15)},
      {"", "(555) 123-4567", "000-555-1234", FirstNameFirst, "John Smith", blanks22, blanks22},
      {"", "", "", LastNameFirst, "Smith, John ", blanks22, blanks22},
      {"q", "  12", "0.5", FirstNameFirst, "John Smith", padded("  12", 15), blanks22},
      {"7", "", "", LastNameFirst, "Smith, John ", blanks22, blanks22},
  };
  for (const Case& c : cases) {
    const ContactRecord r = stored({{memberOf(FName), " John"}, {memberOf(MiddleInit), c.mi}, {memberOf(LName), "Smith"},
                                    {memberOf(FStreet), "12 Oak St"}, {memberOf(City), "Springfield"},
                                    {memberOf(State), "IL"}, {memberOf(Zip), "62704"}, {memberOf(HPhone), c.home},
                                    {memberOf(CPhone), c.cell}, {memberOf(Email), "john@example.com"}});
    const QString expected = c.name + kTab + padded("Springfield", 16) + kTab + "IL" + kTab + padded("62704", 10) +
                             kTab + c.homeShown + kTab + c.cellShown + kTab + padded("john@example.com", 50);
    EXPECT_EQ(listRowText(r, c.order), expected) << c.mi.toStdString() << " " << c.home.toStdString();
  }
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
    EXPECT_EQ(matchesSearch(stored({{c.member, c.stored}}), c.type, c.searchFor), c.listed)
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
    for (const ListEntry& e : l.entries) out << e.text.section(u'\t', 0, 0) + "#" + QString::number(e.record);
    return out;
  };
  const LoadedList all = loadContactList(*file, {});
  EXPECT_EQ(names(all), (QStringList{"ann Smith#3", "Bob Goldsmith#4", "Émile Zola#2", "Zed Young#1"}));
  EXPECT_EQ(all.fieldWord, "");

  const LoadedList byLast = loadContactList(*file, {SearchLastName, "smi", LastNameFirst});
  EXPECT_EQ(names(byLast), (QStringList{"Goldsmith, Bob #4", "Smith, ann #3"}));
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

TEST(ListTabStops, ATabMovesToTheFirstStopBeyondThenEveryEightCharacters) {
  const TabStopDelegate tabs({kListTabStops.begin(), kListTabStops.end()}, nullptr);
  const std::pair<double, double> moves[] = {{0, 100}, {99.5, 100}, {100, 110}, {125, 154}, {200, 212},
                                             {242, 256}, {250, 256}, {256, 288}, {300, 320}};
  for (const auto& [x, stop] : moves) EXPECT_EQ(tabs.nextStopPx(x * 2, 2), stop * 2) << x;
}
