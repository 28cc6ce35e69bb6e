// SPDX-License-Identifier: GPL-3.0-or-later
// The View All Contacts window driven from the main window's menus over a real contact file:
// search, sort, the loaded list, the Edit menu, printing from the list, and the double-click
// that opens a contact.
#include "ui_frmLMaker.h"
#include "editing/ContactWindowFixture.h"
#include "editing/frmEdDelViewContact.h"
#include "ui_frmEdDelViewContact.h"
#include "list/ContactListModel.h"
#include "list/ListMailing.h"
#include "list/frmViewAll.h"
#include "ui_frmViewAll.h"

#include <QClipboard>
#include <QListView>
#include <QMenu>
#include <QRadioButton>

namespace {

// Starts from the fields person() gives for the names, then always writes the middle initial and
// city over them, so an empty initial is stored as empty.
ContactFields contactOf(const QString& first, const QString& mi, const QString& last, const QString& city) {
  ContactFields f = person(first, last);
  f[MiddleInit] = mi;
  f[City] = city;
  return f;
}

// Fixture helpers: load four known contacts, open the list window through the main window's menu,
// read the list back as short strings, and select rows the way a user would before using a menu.
class ViewAll : public ContactWindowFixture {
 protected:
  void openContacts() {
    QByteArray b;
    // Record numbers in the asserts follow this order: John Smith is 1, Émile Zola 2, zed
    // Goldsmith 3, Ann Lee 4. The accented and lower-case first names test where those names fall
    // in the sort.
    for (const ContactFields& f : {contactOf("John", "Q", "Smith", "Springfield"), contactOf("Émile", "", "Zola", "Paris"),
                                   contactOf("zed", "", "Goldsmith", "Ottawa"), contactOf("Ann", "", "Lee", "Boston")})
      b += ContactRecord::fromFields(f, true).bytes();
    openFile(b);
  }
  // Returns null when the menu opened no frmViewAll, and activates the window only when one
  // exists, so a caller's ASSERT_TRUE reports the failure instead of crashing here.
  frmViewAll* open() {
    main->ui->mnuSrchContacts->trigger();
    frmViewAll* w = window<frmViewAll>();
    if (w) activate(w);
    return w;
  }
  // Keeps only the first tab-separated column, trimmed, and adds the record number. For example,
  // "Smith, John Q.#1"; a pasted entry, which names no record, ends in "#0".
  static QStringList names(frmViewAll* w) {
    QStringList out;
    for (const ListEntry& e : w->model().entries())
      out << e.text.section(u'\t', 0, 0).trimmed() + "#" + QString::number(e.record);
    return out;
  }
  // Clears the old selection first, so only the given rows stay selected. Focus goes to the list
  // because the Edit menu acts on whichever widget has focus.
  static void select(frmViewAll* w, std::initializer_list<int> rows) {
    QItemSelectionModel* s = w->ui->lstAllContacts->selectionModel();
    s->clearSelection();
    for (int r : rows) s->select(w->model().index(r), QItemSelectionModel::Select);
    w->ui->lstAllContacts->setFocus();
  }
};

}  // namespace

TEST_F(ViewAll, SearchSortEditPrintAndOpenAContact) {
  openContacts();
  frmViewAll* w = open();
  ASSERT_TRUE(w);
  // The main window stays hidden while the list window is open.
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(w->windowTitle(), "All Contacts  [Friends]");
  EXPECT_TRUE(w->ui->frSearch->isVisible());
  EXPECT_TRUE(w->ui->optSearchAll->isChecked());
  EXPECT_TRUE(w->ui->optFnameSort->isChecked());
  EXPECT_FALSE(w->ui->lblSearchDisplay->isVisible());
  EXPECT_FALSE(w->ui->cmdPrintLabels->isEnabled());
  EXPECT_FALSE(w->ui->mnuPrint->isEnabled());
  EXPECT_EQ(w->ui->cmdPrintLabels->toolTip(), "Print a label for each contact in list");
  EXPECT_EQ(w->ui->lstAllContacts->toolTip(), "Double-click contact to view or edit details");

  // The answer is queued before the click because choosing the last-name search asks for the text
  // straight away.
  fake.answerInput("smi");
  w->ui->optSearchLName->click();
  ASSERT_EQ(fake.inputs.size(), 1u);
  EXPECT_EQ(fake.inputs[0].prompt, "Search For: ");
  EXPECT_EQ(fake.inputs[0].title, "Last name Search");
  EXPECT_EQ(w->ui->lblSearchDisplay->text(), "smi");
  EXPECT_TRUE(w->ui->lblSearchDisplay->isVisible());
  // Last-name sort makes the rows read "Last, First".
  w->ui->optLnameSort->click();

  w->ui->cmdACGetReport->click();
  // "smi" matches both Smith and Goldsmith despite the case difference, while Zola and Lee drop
  // out. Goldsmith comes first under the last-name sort.
  EXPECT_EQ(names(w), (QStringList{"Goldsmith, zed#3", "Smith, John Q.#1"}));
  EXPECT_FALSE(w->ui->frSearch->isVisible());
  EXPECT_FALSE(w->ui->frSortOrder->isVisible());
  EXPECT_EQ(w->ui->lblSearchDisplay->text(), "Last name = smi");
  EXPECT_EQ(w->ui->lblTotContacts->text(), "Contacts Found = 2");
  EXPECT_FALSE(w->ui->cmdACGetReport->isEnabled());
  EXPECT_TRUE(w->ui->cmdPrintLabels->isEnabled());
  EXPECT_TRUE(w->ui->mnuPrint->isEnabled());
  EXPECT_EQ(w->ui->txtViewAllHeader->text(), kListHeading);
  EXPECT_TRUE(w->ui->txtViewAllHeader->font().bold());
  EXPECT_EQ(w->ui->txtViewAllHeader->font().pointSize(), 12);

  // Edit menu: Cut and Copy need something to act on in the heading box.
  w->ui->txtViewAllHeader->setFocus();
  // With no text selected in the heading box, there is nothing to cut or copy.
  w->ui->txtViewAllHeader->deselect();
  // Emitting aboutToShow runs the menu's enable/disable step without opening the menu.
  emit w->ui->mnuVAEdit->aboutToShow();
  EXPECT_FALSE(w->ui->mnuVAEditCopy->isEnabled());
  EXPECT_FALSE(w->ui->mnuVAEditCut->isEnabled());
  w->ui->lstAllContacts->setFocus();
  emit w->ui->mnuVAEdit->aboutToShow();
  EXPECT_TRUE(w->ui->mnuVAEditCopy->isEnabled());

  // Select All, Copy and Paste: the copied rows come back with an empty entry, record 0.
  w->ui->mnuVAEditSelAll->trigger();
  // Each copied row is preceded by CRLF, so the clipboard text starts with an empty line.
  w->ui->mnuVAEditCopy->trigger();
  const QString row0 = shownListRow(w->model().entries()[0]), row1 = shownListRow(w->model().entries()[1]);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "\r\n" + row0 + "\r\n" + row1);
  // The three clipboard lines, the empty one included, come back as record-0 entries: the empty
  // one first, and each copy just after the row it came from.
  w->ui->mnuVAEditPaste->trigger();
  EXPECT_EQ(names(w), (QStringList{"#0", "Goldsmith, zed#3", "Goldsmith, zed#0", "Smith, John Q.#1",
                                   "Smith, John Q.#0"}));

  // A pasted entry names no record: its label cannot be printed.
  w->ui->mnuVAEditSelAll->trigger();
  // Queued answer for the label job's prompt. The pasted record-0 rows in the selection make the
  // job fail with a printer error, and no document is finished.
  fake.answerInput("1");
  w->ui->cmdPrintLabels->click();
  EXPECT_EQ(fake.messageTitles(), (QStringList{"Printer error"}));
  EXPECT_EQ(fake.surface.finishedDocuments(), 0);

  // Rows 0, 2 and 4 are the pasted record-0 entries; cutting them leaves only the two real
  // contacts.
  select(w, {0, 2, 4});
  w->ui->mnuVAEditCut->trigger();
  EXPECT_EQ(names(w), (QStringList{"Goldsmith, zed#3", "Smith, John Q.#1"}));

  // File > Print: the report of the listed rows.
  w->ui->mnuPrint->trigger();
  // On failure, dump() prints what reached the print surface.
  ASSERT_EQ(fake.surface.finishedDocuments(), 1) << fake.surface.dump().toStdString();
  EXPECT_EQ(fake.surface.textAt(0, 0, 8, 2), "Goldsmith, zed");
  EXPECT_EQ(fake.surface.textAt(0, 0, 9, 2), "Smith, John Q.");

  // Double-click: Contact Information opens on that contact, the list window closes.
  QListView* list = w->ui->lstAllContacts;
  // Row 1 is Smith, record 1. The single click selects the row before the double-click opens it.
  const QRect rect = list->visualRect(w->model().index(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  // Lets the window close and the contact window open, both of which are deferred, before the
  // checks.
  settle();
  EXPECT_EQ(window<frmViewAll>(), nullptr);
  auto* info = window<frmEdDelViewContact>();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->isVisible());
  EXPECT_EQ(main->session().currentRecord(), 1);
  EXPECT_EQ(info->fields().at(FName)->text(), "John");
  EXPECT_EQ(info->fields().at(City)->text(), "Springfield");
  EXPECT_TRUE(info->ui->cmdSave->isEnabled());
  EXPECT_FALSE(main->isVisible());
}

// Against an empty contact file, the report finds nothing. The report button stays enabled, and
// the label button stays enabled but only reports the empty list.
TEST_F(ViewAll, NothingFoundEmptyListAndClose) {
  openFile();
  frmViewAll* w = open();
  ASSERT_TRUE(w);
  w->ui->cmdACGetReport->click();
  EXPECT_EQ(fake.messages.at(0).text, "No contacts found.");
  EXPECT_EQ(fake.messages.at(0).title, "Contact file empty.");
  EXPECT_EQ(w->ui->lblTotContacts->text(), "Contacts Found = 0");
  EXPECT_TRUE(w->ui->cmdACGetReport->isEnabled());
  EXPECT_TRUE(w->ui->cmdPrintLabels->isEnabled());
  w->ui->cmdPrintLabels->click();
  EXPECT_EQ(fake.messages.at(1).text, "Empty list, no labels to print.");
  // Closing the list window brings the main window back.
  w->ui->cmdViewAllClose->click();
  settle();
  EXPECT_EQ(window<frmViewAll>(), nullptr);
  EXPECT_TRUE(main->isVisible());
}

TEST_F(ViewAll, DoubleClickOnAPastedEntryShowsTheErrorBoxAndCancelGivesUp) {
  openContacts();
  frmViewAll* w = open();
  ASSERT_TRUE(w);
  w->ui->cmdACGetReport->click();
  QGuiApplication::clipboard()->setText("Pasted");
  w->ui->lstAllContacts->setFocus();
  w->ui->mnuVAEditPaste->trigger();
  // indexOf gives -1 when the pasted entry is missing; the assert then prints the whole list.
  const int pasted = int(names(w).indexOf("Pasted#0"));
  ASSERT_GE(pasted, 0) << names(w).join(", ").toStdString();
  // Calls the double-click slot directly with the model index, without any mouse event.
  w->lstAllContacts_DblClick(w->model().index(pasted));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].title, "Error");
  EXPECT_EQ(fake.messages[0].buttons(), mb::RetryCancel);
  settle();
  EXPECT_EQ(window<frmViewAll>(), nullptr);
  EXPECT_TRUE(main->isVisible());
  // Giving up on the pasted entry leaves no contact chosen.
  EXPECT_EQ(main->session().currentRecord(), 0);
}

TEST_F(ViewAll, PrintEnvelopesAndLabelsForTheSelectedOrAllListed) {
  openContacts();
  frmViewAll* w = open();
  ASSERT_TRUE(w);
  // Envelope printing stays disabled until a report has filled the list.
  EXPECT_FALSE(w->ui->cmdPrintEnvelopes->isEnabled());
  w->ui->cmdACGetReport->click();
  EXPECT_TRUE(w->ui->cmdPrintEnvelopes->isEnabled());
  EXPECT_EQ(w->ui->cmdPrintEnvelopes->toolTip(), "Print an envelope for each contact in list");
  // The default first-name sort shows "First Last". Émile falls between Ann and John, and
  // lower-case zed comes last.
  ASSERT_EQ(names(w), (QStringList{"Ann Lee#4", "Émile Zola#2", "John Q. Smith#1", "zed Goldsmith#3"}));

  // Two of four rows selected: Yes prints those two, one envelope a page; 9 is no size.
  select(w, {1, 3});
  // Answers are used in order: Yes to the selected-or-all question, then "9", which brings the
  // envelope-size message and a second prompt, answered with "2".
  fake.answerMessage(MsgResult::Yes);
  fake.answerInput("9");
  fake.answerInput("2");
  w->ui->cmdPrintEnvelopes->click();
  EXPECT_EQ(fake.messageTitles(), (QStringList{kSelectedOrAllTitle, kEnvelopeSizeTitle}));
  ASSERT_EQ(fake.inputs.size(), 2u);
  EXPECT_EQ(fake.inputs[1].title, kEnvelopeSizeTitle);
  // Rows 1 and 3 are Zola and Goldsmith, so the one document has a page for each, in list order.
  ASSERT_EQ(fake.surface.finishedDocuments(), 1) << fake.surface.dump().toStdString();
  EXPECT_TRUE(fake.surface.pageText(0, 0).join(' ').contains("Émile Zola"));
  EXPECT_TRUE(fake.surface.pageText(0, 1).join(' ').contains("zed Goldsmith"));

  // No prints every listed contact; labels start where the user says; Cancel asks nothing more.
  select(w, {0});
  fake.answerMessage(MsgResult::No);
  // Answers the start-position prompt that the label job asks after the No.
  fake.answerInput("3");
  w->ui->cmdPrintLabels->click();
  EXPECT_EQ(fake.inputs.back().title, kStartPositionTitle);
  ASSERT_EQ(fake.surface.finishedDocuments(), 2);
  const QString labels = fake.surface.pageText(1, 0).join(' ');
  for (const char* name : {"Ann", "John", "zed", "Émile"}) EXPECT_TRUE(labels.contains(name)) << name;
  // Cancel at the selected-or-all question ends the job before any prompt, so the input count and
  // the document count both stay unchanged.
  fake.answerMessage(MsgResult::Cancel);
  const size_t asked = fake.inputs.size();
  w->ui->cmdPrintLabels->click();
  EXPECT_EQ(fake.inputs.size(), asked);
  EXPECT_EQ(fake.surface.finishedDocuments(), 2);
}
