// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in every window and what a keyboard-only user gets: a name for
// every control the focus reaches, list rows read with their columns, message boxes and the
// birthday window read out, the focus marked from the moment a window opens, and keys that
// stand in for the mouse.
#include "ui_frmLMaker.h"
#include "app/AccessibleWindows.h"
#include "app/QtPlatform.h"
#include "app/frmBirthdays.h"
#include "capture/frmLMAbout.h"
#include "editing/ContactWindowFixture.h"
#include "editing/frmEdDelViewContact.h"
#include "editing/frmNewContact.h"
#include "exchange/frmLMExport.h"
#include "exchange/frmLMImport.h"
#include "list/ContactListModel.h"
#include "list/frmViewAll.h"
#include "ui_frmEdDelViewContact.h"
#include "ui_frmViewAll.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTreeWidget>

#include <functional>

namespace {

bool isItem(QAccessible::Role role) {
  switch (role) {
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::Row:
    case QAccessible::TreeItem:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
    case QAccessible::MenuItem:
    case QAccessible::PageTab: return true;  // named by what they hold
    default: return false;
  }
}

// Every control of the tree the focus can reach that a reader could not name: no name, or,
// for a list box (whose name is its chosen item), no label to say what it is.
QStringList unnamedControls(QAccessibleInterface* node, const QString& path = {}) {
  QStringList out;
  if (!node) return out;
  const QString objectName = node->object() ? node->object()->objectName() : QString();
  const QString here = path + "/" + (objectName.isEmpty() ? QString::number(int(node->role()), 16) : objectName);
  const QAccessible::Role role = node->role();
  if (node->state().focusable && !isItem(role) && role != QAccessible::Window && role != QAccessible::Dialog &&
      role != QAccessible::AlertMessage) {
    if (!isSpeakable(node->text(QAccessible::Name))) out << "no name: " + here;
    if (role == QAccessible::ComboBox) {
      bool labelled = false;
      for (const auto& [label, relation] : node->relations(QAccessible::Label))
        labelled = labelled || isSpeakable(label->text(QAccessible::Name));
      if (!labelled) out << "no label: " + here;
    }
  }
  // Rows and cells are named by what they hold.
  if (isItem(role) || role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree) return out;
  for (int i = 0; i < node->childCount(); ++i) out += unnamedControls(node->child(i), here);
  return out;
}

// Whether the control with the focus looks different from the same control once the focus
// has moved on to another one (or, with no other, away).
bool focusShows(QWidget* focused) {
  const QImage with = focused->grab().toImage();
  for (QWidget* other = focused->nextInFocusChain(); other != focused; other = other->nextInFocusChain()) {
    if (other->window() != focused->window() || !other->isVisible() || !other->isEnabled() ||
        !(other->focusPolicy() & Qt::TabFocus))
      continue;
    other->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != focused) break;  // not a part that hands the focus back
  }
  if (QApplication::focusWidget() == focused) focused->clearFocus();
  const QImage without = focused->grab().toImage();
  focused->setFocus(Qt::TabFocusReason);
  return with != without;
}

class Accessibility : public ContactWindowFixture {
 protected:
  static QByteArray contactsWithCities() {
    QByteArray bytes;
    for (const auto& [first, last, city, birthdate] :
         {std::tuple<QString, QString, QString, QString>{"Ann", "Lee", "Boston", "03/10/1980"},
          {"John", "Smith", "Springfield", ""}}) {
      ContactFields f = person(first, last, birthdate);
      f[City] = city;
      bytes += ContactRecord::fromFields(f, true).bytes();
    }
    return bytes;
  }
};

TEST(SpokenLabel, CaptionsAreReadWithoutAltMarksColonsOrArrows) {
  const std::pair<QString, QString> cases[] = {
      {"Line #1:", "Line #1"},
      {"No. of indents (Left margin)  --->", "No. of indents (Left margin)"},
      {"Birthdate (MM/DD/YYYY):", "Birthdate (MM/DD/YYYY)"},
      {"Clear For&m", "Clear Form"},
      {"Save && close", "Save & close"},
      {"  Additional Street Info/Apt: ", "Additional Street Info/Apt"},
  };
  for (const auto& [caption, spoken] : cases) EXPECT_EQ(spokenLabel(caption), spoken) << caption.toStdString();
  for (const QString& drawn : {QString("|<"), QString("?"), QString(" -> "), QString()})
    EXPECT_FALSE(isSpeakable(drawn)) << drawn.toStdString();
  EXPECT_TRUE(isSpeakable("Zip"));
}

TEST(AccessibleNames, ComeFromTheTableTheCaptionBeforeTheToolTipOrTheHint) {
  QWidget form;
  auto* grid = new QGridLayout(&form);
  auto add = [&](QWidget* w, int row, int column) {
    grid->addWidget(w, row, column);
    return w;
  };
  auto lineEdit = [&](const QString& name) {
    auto* e = new QLineEdit(&form);
    e->setObjectName(name);
    return e;
  };
  add(new QLabel("First Name:", &form), 0, 0);
  QWidget* first = add(lineEdit("first"), 0, 1);
  // A box first in a nested row takes the caption before the row; the "?" beside it, the table's name.
  add(new QLabel("State:", &form), 1, 0);
  auto* stateRow = new QHBoxLayout;
  QLineEdit* state = lineEdit("state");
  auto* lookUp = new QPushButton("?", &form);
  lookUp->setObjectName("cmdStateAbb");
  stateRow->addWidget(state);
  stateRow->addWidget(lookUp);
  grid->addLayout(stateRow, 1, 1);
  // A box after a button has no caption of its own: its tool tip names it.
  add(new QPushButton("Open", &form), 2, 0);
  QLineEdit* chosen = lineEdit("chosen");
  chosen->setToolTip("The file chosen");
  add(chosen, 2, 1);
  // A label above a box is a heading, not its caption; the hint the empty box shows names it.
  add(new QLabel("Sheets", &form), 3, 1);
  QLineEdit* filter = lineEdit("filter");
  filter->setPlaceholderText("Filter sheets");
  add(filter, 4, 1);
  QLineEdit* nameless = lineEdit("nameless");
  add(nameless, 5, 1);
  // A name given by hand stays, though a caption stands before the box.
  add(new QLabel("Street:", &form), 6, 0);
  QLineEdit* given = lineEdit("given");
  given->setAccessibleName("Street address");
  add(given, 6, 1);
  // A list box with no label on screen gets one only a reader sees.
  auto* sizes = new QComboBox(&form);
  sizes->setObjectName("cboLMEnvelope");
  add(sizes, 7, 1);

  makeAccessible(&form);

  const std::tuple<QWidget*, QString, QString> expected[] = {
      // control, name, the label it is now tied to
      {first, "First Name", "First Name:"},
      {state, "State", "State:"},
      {lookUp, "State abbreviations", ""},
      {chosen, "The file chosen", ""},
      {filter, "Filter sheets", ""},
      {nameless, "", ""},
      {given, "Street address", "Street:"},
      {sizes, "Envelope size", "Envelope size"},
  };
  for (const auto& [control, name, caption] : expected) {
    EXPECT_EQ(control->accessibleName(), name) << control->objectName().toStdString();
    QString tied;
    for (const QLabel* label : form.findChildren<QLabel*>())
      if (label->buddy() == control) tied = label->text();
    EXPECT_EQ(tied, caption) << control->objectName().toStdString();
  }
  EXPECT_EQ(sizes->findChild<QLabel*>(), nullptr);
  EXPECT_FALSE(form.findChild<QLabel*>("cboLMEnvelopeCaption")->isVisibleTo(&form));
  // Applied again (the window shown a second time), nothing is added.
  const auto labels = form.findChildren<QLabel*>().size();
  makeAccessible(&form);
  EXPECT_EQ(form.findChildren<QLabel*>().size(), labels);
}

TEST_F(Accessibility, EveryWindowNamesEveryControlAndShowsItsFocus) {
  fake.todayDate = QDate(2026, 3, 1);  // Ann's birthday is nine days away
  openFile(contactsWithCities());
  auto* birthdays = main->findChild<frmBirthdays*>();
  ASSERT_TRUE(birthdays);

  const auto opened = [&](QAction* command, auto* kind) -> QWidget* {
    command->trigger();
    return window<std::remove_pointer_t<decltype(kind)>>();
  };
  std::unique_ptr<QMessageBox> box;
  std::unique_ptr<QFileDialog> files;
  QPrinter printer;
  std::unique_ptr<QPrintPreviewDialog> preview;
  const std::pair<const char*, std::function<QWidget*()>> windows[] = {
      {"Birthday reminder", [&]() -> QWidget* { return birthdays; }},
      {"main window", [&]() -> QWidget* { return main.get(); }},
      {"Add Contact", [&] { return opened(main->ui->mnuAdd, static_cast<frmNewContact*>(nullptr)); }},
      {"Contact Information", [&] { return opened(main->ui->mnuViewOne, static_cast<frmEdDelViewContact*>(nullptr)); }},
      {"All Contacts",
       [&] {
         auto* list = static_cast<frmViewAll*>(opened(main->ui->mnuViewAll, static_cast<frmViewAll*>(nullptr)));
         if (list) list->ui->cmdACGetReport->click();
         return list;
       }},
      {"Import Contacts", [&] { return opened(main->ui->mnuImport, static_cast<frmLMImport*>(nullptr)); }},
      {"Export Contacts", [&] { return opened(main->ui->mnuExport, static_cast<frmLMExport*>(nullptr)); }},
      {"About", [&] { return opened(main->ui->mnuAbout, static_cast<frmLMAbout*>(nullptr)); }},
      {"message box",
       [&]() -> QWidget* {
         box = buildMessageBox("Delete this contact?", mb::YesNo + mb::Question, "Confirm deletion.", main.get());
         box->show();
         return box.get();
       }},
      {"file dialog",
       [&]() -> QWidget* {
         files = buildFileDialog({"Open contacts file", home.path(), "Data Files (*.DAT)|*.DAT", ""}, main.get());
         files->show();
         return files.get();
       }},
      {"print preview",
       [&]() -> QWidget* {
         preview = std::make_unique<QPrintPreviewDialog>(&printer, main.get());
         preview->show();
         return preview.get();
       }},
  };
  for (const auto& [name, open] : windows) {
    SCOPED_TRACE(name);
    QWidget* w = open();
    ASSERT_TRUE(w && w->isVisible());
    activate(w);
    const QStringList unnamed = unnamedControls(QAccessible::queryAccessibleInterface(w));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused && focused->window() == w);
    EXPECT_TRUE(focusShows(focused)) << focused->metaObject()->className() << " " << focused->objectName().toStdString();
    if (w != main.get()) w->close();
    settle();
    activate(main.get());
  }
}

TEST_F(Accessibility, ListsReadRowsWithTheirColumnsAndMessagesAreReadOut) {
  fake.todayDate = QDate(2026, 3, 1);
  openFile(contactsWithCities());

  // The birthday window says why it opened, and its list reads as a table.
  auto* birthdays = main->findChild<frmBirthdays*>();
  ASSERT_TRUE(birthdays);
  QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(birthdays);
  EXPECT_EQ(dialog->text(QAccessible::Description), "One birthday is coming up in the next 15 days.");
  QAccessibleTableInterface* coming = QAccessible::queryAccessibleInterface(birthdays->lstBirthdays)->tableInterface();
  ASSERT_TRUE(coming);
  EXPECT_EQ(coming->rowCount(), 1);
  EXPECT_EQ(coming->columnCount(), 3);
  EXPECT_EQ(coming->columnDescription(2), "Days ahead");
  EXPECT_EQ(coming->cellAt(0, 0)->text(QAccessible::Name), "Ann Lee has a birthday coming up on 03/10");
  birthdays->close();

  // A message box is an alert: read out, text and all, as it opens.
  const auto box = buildMessageBox("Delete this contact?", mb::YesNo, "Confirm deletion.", nullptr);
  QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box.get());
  EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
  EXPECT_EQ(alert->text(QAccessible::Name), "Confirm deletion.");
  EXPECT_EQ(alert->text(QAccessible::Value), "Delete this contact?");

  // The contact list: a row each, every field said with its column's name.
  main->ui->mnuViewAll->trigger();
  auto* list = window<frmViewAll>();
  ASSERT_TRUE(list);
  list->ui->cmdACGetReport->click();
  QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list->ui->lstAllContacts);
  EXPECT_EQ(rows->text(QAccessible::Name), "Contacts");
  ASSERT_EQ(rows->childCount(), 2);
  EXPECT_EQ(rows->child(0)->text(QAccessible::Name), "Ann Lee; City: Boston");
  EXPECT_EQ(rows->child(1)->text(QAccessible::Name), "John Smith; City: Springfield");
}

TEST_F(Accessibility, KeysStandInForTheMouse) {
  openFile(contactsWithCities());
  // The View menu's items have Alt letters of their own, the captions unchanged.
  QStringList captions, letters;
  for (QAction* item : main->ui->mnuView->actions()) {
    captions << spokenLabel(item->text());
    letters << QKeySequence::mnemonic(item->text()).toString();
  }
  EXPECT_EQ(captions, (QStringList{"One Contact", "All Contacts"}));
  EXPECT_EQ(letters, (QStringList{"Alt+O", "Alt+A"}));

  // Enter on a row of the contact list opens it, as a double-click does.
  main->ui->mnuViewAll->trigger();
  auto* list = window<frmViewAll>();
  ASSERT_TRUE(list);
  activate(list);
  list->ui->cmdACGetReport->click();
  QListView* rows = list->ui->lstAllContacts;
  rows->setFocus();
  rows->setCurrentIndex(rows->model()->index(1, 0));
  QTest::keyClick(rows, Qt::Key_Return);
  settle();
  EXPECT_EQ(window<frmViewAll>(), nullptr);
  auto* info = window<frmEdDelViewContact>();
  ASSERT_TRUE(info && info->isVisible());
  EXPECT_EQ(info->fields().at(FName)->text(), "John");
  EXPECT_EQ(main->session().currentRecord(), 2);

  // The import report, read-only, can be read and selected line by line from the keyboard.
  info->close();
  settle();
  main->ui->mnuImport->trigger();
  auto* import = window<frmLMImport>();
  ASSERT_TRUE(import);
  EXPECT_TRUE(import->findChild<QPlainTextEdit*>("txtImpReport")->textInteractionFlags() &
              Qt::TextSelectableByKeyboard);
}

}  // namespace
