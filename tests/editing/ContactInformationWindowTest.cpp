// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frmLMaker.h"
#include "ContactWindowFixture.h"
#include "editing/frmEdDelViewContact.h"
#include "ui_frmEdDelViewContact.h"

#include <QComboBox>
#include <QTimer>

namespace {

class ContactInformation : public ContactWindowFixture {
 protected:
  // Opens the window the way a user does, through the main window's find button.
  frmEdDelViewContact* open() { return openWith<frmEdDelViewContact>([this] { main->ui->cmdFindContact->click(); }); }
  // Picks the find-list entry with this text, as a click on it does.
  void choose(frmEdDelViewContact* w, const QString& text) {
    // findText gives -1 when no entry matches. The assertion then ends only this helper and
    // reports the missing text.
    const int index = w->ui->cboFindContact->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    w->ui->cboFindContact->setCurrentIndex(index);
    // Setting the index makes currentText right. Calling the handler is what loads the chosen
    // record into the fields.
    w->cboFindContact_Click(index);
  }
  QStringList listTexts(frmEdDelViewContact* w) {
    QStringList out;
    for (int i = 0; i < w->ui->cboFindContact->count(); ++i) out << w->ui->cboFindContact->itemText(i);
    return out;
  }
  static QString shown(frmEdDelViewContact* w, int f) { return w->fields().at(f)->text(); }
  // Names A1 .. An, last name Lee.
  void openNumbered(int n) {
    QByteArray b;
    for (int i = 1; i <= n; ++i) b += recordBytes("A" + QString::number(i), "Lee");
    openFile(b);
  }
  QStringList firstNamesOnDisk() {
    QStringList names;
    const QByteArray b = bytes();
    // Records are 400 bytes each, and the bound skips a partial record at the end. The first 11
    // bytes hold the space-padded first name, which is why the text is trimmed.
    for (int n = 1; n * 400 <= b.size(); ++n) names << QString::fromLatin1(recordOf(b, n).left(11)).trimmed();
    return names;
  }
  // The session's current record number. Other tests expect 0 here when no contact is current.
  int current() { return main->session().currentRecord(); }
};

}  // namespace

// Zed is record 1, ann record 2 and Bob record 3. The list is sorted with case ignored, and each
// item's data keeps its record number, so index 0 carries 2.
TEST_F(ContactInformation, FindListIsSortedWithRecordNumbersAndFieldsStartDisabled) {
  ContactFields zed = person("Zed", "Young");
  zed[MiddleInit] = "A";
  openFile(ContactRecord::fromFields(zed, true).bytes() + recordBytes("ann", "Lee") + recordBytes("Bob", "Ray"));
  frmEdDelViewContact* w = open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Contact Information  [Friends]");
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(listTexts(w), (QStringList{"ann Lee", "Bob Ray", "Zed A Young"}));
  EXPECT_EQ(w->ui->cboFindContact->itemData(0).toInt(), 2);
  EXPECT_EQ(w->ui->cboFindContact->itemData(1).toInt(), 3);
  EXPECT_EQ(w->ui->cboFindContact->itemData(2).toInt(), 1);
  // Nothing is selected when the window opens, so the placeholder text shows instead of a name.
  EXPECT_EQ(w->ui->cboFindContact->currentIndex(), -1);
  EXPECT_EQ(w->ui->cboFindContact->placeholderText(), "Select Contact");
  EXPECT_EQ(QApplication::focusWidget(), w->ui->cboFindContact);
  EXPECT_FALSE(w->fields().at(FName)->isEnabled());
  EXPECT_FALSE(w->fields().at(Notes)->isEnabled());
  EXPECT_FALSE(w->ui->cmdSave->isEnabled());
  EXPECT_FALSE(w->ui->cmdDelete->isEnabled());
  EXPECT_FALSE(w->ui->cmdPrintLabel->isEnabled());
  EXPECT_EQ(w->ui->cmdFirst->text(), "|<");
  EXPECT_EQ(w->ui->cmdLast->text(), ">|");
}

TEST_F(ContactInformation, ChoosingFromTheListShowsTheContactAndEnablesEditing) {
  // Ann is record 2, and her third argument fills the birthdate field.
  openFile(recordBytes("Zed", "Young") + recordBytes("Ann", "Lee", "04/10/1980"));
  frmEdDelViewContact* w = open();
  choose(w, "Ann Lee");
  EXPECT_EQ(current(), 2);
  EXPECT_EQ(shown(w, FName), "Ann");
  EXPECT_EQ(shown(w, LName), "Lee");
  EXPECT_EQ(shown(w, Birthdate), "04/10/1980");
  EXPECT_TRUE(w->fields().at(FName)->isEnabled());
  EXPECT_TRUE(w->ui->cmdSave->isEnabled());
  EXPECT_TRUE(w->ui->cmdDelete->isEnabled());
  EXPECT_TRUE(w->ui->cmdPrintLabel->isEnabled());
}

TEST_F(ContactInformation, FieldsHaveTheirCaptionsHintsAndTabOrder) {
  openNumbered(1);
  frmEdDelViewContact* w = open();
  choose(w, "A1 Lee");
  expectFieldForm(w, w->fields(), "Notes are limited to 80 characters");
  EXPECT_EQ(w->ui->cmdFirst->toolTip(), "Jump to first contact in file");
  EXPECT_EQ(w->ui->cmdPrevious->toolTip(), "Previous contact");
  EXPECT_EQ(w->ui->cmdNext->toolTip(), "Next contact");
  EXPECT_EQ(w->ui->cmdLast->toolTip(), "Jump to last contact in file");
  EXPECT_EQ(w->ui->cmdPrevious->text(), "<");
  EXPECT_EQ(w->ui->cmdNext->text(), ">");
  EXPECT_EQ(w->ui->cmdSave->text().remove(u'&'), "Save changes");
  EXPECT_EQ(w->ui->cmdDelete->text().remove(u'&'), "Delete contact");
  EXPECT_EQ(w->ui->cmdPrintLabel->text().remove(u'&'), "Print Label");
  EXPECT_EQ(w->ui->cmdCancel->text().remove(u'&'), "Close");
  EXPECT_EQ(w->ui->cmdCancel->toolTip(), "Return to main screen");
  EXPECT_EQ(w->ui->cmdZipFinder->toolTip(), "Look up Zip Code");
  EXPECT_EQ(w->fields().stateButton()->toolTip(), "Look up State abbreviations");
}

// QLineEdit::setText leaves the cursor at the end. A position of 0 shows that the window moves it
// back to the start. The Next/Previous round trip checks this again after a reload.
TEST_F(ContactInformation, ALongValueIsShownFromItsStart) {
  ContactFields f = person("Ann", "Lee");
  f[Category] = "Christmas;Golf;Customers;Neighbours;Family;Friends;Work;Church;Club;Tennis;Poker";
  openFile(ContactRecord::fromFields(f, true).bytes() + recordBytes("Bob", "Ray"));
  frmEdDelViewContact* w = open();
  choose(w, "Ann Lee");
  EXPECT_EQ(w->fields().at(Category)->cursorPosition(), 0);
  w->ui->cmdNext->click();
  w->ui->cmdPrevious->click();
  EXPECT_EQ(shown(w, Category), f[Category]);
  EXPECT_EQ(w->fields().at(Category)->cursorPosition(), 0);
}

// Both Return and keypad Enter must press the focused button. The first moves to A2, and the
// second saves that record.
TEST_F(ContactInformation, EnterOnAFocusedButtonPressesIt) {
  openNumbered(3);
  frmEdDelViewContact* w = open();
  choose(w, "A1 Lee");
  w->ui->cmdNext->setFocus();
  QTest::keyClick(w->ui->cmdNext, Qt::Key_Return);
  EXPECT_EQ(shown(w, FName), "A2");
  w->fields().at(LName)->setText("Lee-Smith");
  w->ui->cmdSave->setFocus();
  QTest::keyClick(w->ui->cmdSave, Qt::Key_Enter);
  // Bytes 14 to 22 of record 2 hold the first 9 characters of the last-name field.
  EXPECT_EQ(recordOf(bytes(), 2).mid(14, 9), "Lee-Smith");
  EXPECT_EQ(fake.messageTitles(), QStringList{"Changes saved"});
}

// Last makes record 3 current. Next there shows "End of file." and leaves record 3 shown. Previous
// at record 1 shows the beginning message and stays on 1.
TEST_F(ContactInformation, NextAtTheEndAndPreviousAtTheStartSaySo) {
  openNumbered(3);
  frmEdDelViewContact* w = open();
  w->ui->cmdLast->click();
  EXPECT_EQ(current(), 3);
  w->ui->cmdNext->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "End of file.");
  EXPECT_EQ(fake.messages[0].title, "No more contacts");
  EXPECT_EQ(current(), 3);
  EXPECT_EQ(shown(w, FName), "A3");
  w->ui->cmdFirst->click();
  EXPECT_EQ(shown(w, FName), "A1");
  w->ui->cmdPrevious->click();
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.messages[1].text, "Beginning of file.");
  EXPECT_EQ(fake.messages[1].title, "Start of file reached");
  EXPECT_EQ(current(), 1);
}

// The arrows load records even before a choice from the list, but the fields and Save stay
// disabled. Only choosing from the list allows editing.
TEST_F(ContactInformation, ArrowsBrowseReadOnlyUntilAChoiceFromTheList) {
  openNumbered(5);
  frmEdDelViewContact* w = open();
  w->ui->cmdNext->click();  // nothing chosen yet: record 1
  EXPECT_EQ(shown(w, FName), "A1");
  w->ui->cmdLast->click();
  EXPECT_EQ(shown(w, FName), "A5");
  w->ui->cmdPrevious->click();
  EXPECT_EQ(shown(w, FName), "A4");
  EXPECT_EQ(current(), 4);
  EXPECT_FALSE(w->fields().at(FName)->isEnabled());
  EXPECT_FALSE(w->ui->cmdSave->isEnabled());
  EXPECT_EQ(w->ui->cboFindContact->count(), 5);  // rebuilt, not doubled
  EXPECT_EQ(w->ui->cboFindContact->currentText(), "A4 Lee");  // the list names the contact shown
  EXPECT_TRUE(fake.messages.empty());
}

// With nothing current (record 0), Previous is already at the beginning. It only shows the message
// and leaves the fields empty.
TEST_F(ContactInformation, PreviousWithNothingChosenIsTheBeginning) {
  openNumbered(2);
  frmEdDelViewContact* w = open();
  w->ui->cmdPrevious->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "Beginning of file.");
  EXPECT_EQ(shown(w, FName), "");
}

// The file keeps 3 × 400 = 1200 bytes. The edited last name is padded to 16, the state is stored
// upper-case and padded to 2, and the country is stored upper-case without its comma, filling its
// 10 bytes. Records 1 and 3 stay byte-equal to their originals.
TEST_F(ContactInformation, SavingAnEditRewritesTheSameRecord) {
  openNumbered(3);
  frmEdDelViewContact* w = open();
  choose(w, "A2 Lee");
  w->fields().at(LName)->setText("Lee-Smith");
  w->fields().at(State)->setText("i");  // one letter passes in this window
  w->fields().at(Country)->setText("Korea,South");
  w->ui->cmdSave->click();
  const QByteArray b = bytes();
  ASSERT_EQ(b.size(), 1200);
  EXPECT_EQ(recordOf(b, 2).mid(14, 16), "Lee-Smith       ");
  EXPECT_EQ(recordOf(b, 2).mid(95, 2), "I ");
  EXPECT_EQ(recordOf(b, 2).mid(109, 10), "KOREASOUTH");
  EXPECT_EQ(recordOf(b, 1), recordBytes("A1", "Lee"));
  EXPECT_EQ(recordOf(b, 3), recordBytes("A3", "Lee"));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "S A V E D");
  EXPECT_EQ(fake.messages[0].title, "Changes saved");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(current(), 2);
  EXPECT_EQ(w->ui->cboFindContact->currentText(), "A2 Lee-Smith");  // the list names it at once
}

TEST_F(ContactInformation, SavedChangesCarryTheFileReminderState) {
  // The false argument writes records with reminders off, so "Enable Birthday Reminders" is
  // offered. A save then writes '0' at byte 397.
  openFile(recordBytes("A1", "Lee", {}, false) + recordBytes("A2", "Lee", {}, false));
  ASSERT_TRUE(main->ui->mnuFileBdayOn->isEnabled());  // reminders are off for this file
  frmEdDelViewContact* w = open();
  choose(w, "A2 Lee");
  w->fields().at(City)->setText("Dayton");
  w->ui->cmdSave->click();
  EXPECT_EQ(recordOf(bytes(), 2).mid(78, 6), "Dayton");
  EXPECT_EQ(recordOf(bytes(), 2).at(397), '0');
  // After that save, the reminder menu still offers only "Enable".
  EXPECT_FALSE(main->ui->mnuFileBdayOff->isEnabled());

  // With "Enable Birthday Reminders" unavailable (both items off, as for a file that was
  // empty when opened), the flag is "1" and "Disable Birthday Reminders" is offered.
  main->session().setReminderItems(false, false);
  // The same record saved again now carries '1' at byte 397, and "Disable Birthday Reminders"
  // becomes available.
  w->ui->cmdSave->click();
  EXPECT_EQ(recordOf(bytes(), 2).at(397), '1');
  EXPECT_TRUE(main->ui->mnuFileBdayOff->isEnabled());
}

// Two bad fields are entered, but only the email check reports, with a single message, and focus
// moves to that field. Nothing is written until both pass. The phone is then rewritten as
// "555-555-1234" and stored at bytes 129 to 140.
TEST_F(ContactInformation, AFailedCheckWritesNothing) {
  openNumbered(2);
  const QByteArray before = bytes();
  frmEdDelViewContact* w = open();
  choose(w, "A1 Lee");
  w->fields().at(Email)->setText("ann.example.com");
  w->fields().at(HPhone)->setText("(555) 555-1234");
  w->ui->cmdSave->click();
  EXPECT_EQ(bytes(), before);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "Email address must contain the '@' character.");
  EXPECT_EQ(QApplication::focusWidget(), w->fields().at(Email));
  w->fields().at(Email)->setText("ann@example.com");
  w->ui->cmdSave->click();
  EXPECT_EQ(w->fields().at(HPhone)->text(), "555-555-1234");
  EXPECT_EQ(recordOf(bytes(), 1).mid(129, 12), "555-555-1234");
}

// Only record 2 gets a street and city, because the confirmation text quotes them.
TEST_F(ContactInformation, DeletingRecordTwoOfFourKeepsTheOthersInOrder) {
  QByteArray b;
  for (int i = 1; i <= 4; ++i) {
    ContactFields f = person("A" + QString::number(i), "Lee");
    if (i == 2) {
      f[FStreet] = "4 Elm Rd";
      f[City] = "Springfield";
    }
    b += ContactRecord::fromFields(f, true).bytes();
  }
  openFile(b);
  frmEdDelViewContact* w = open();
  choose(w, "A2 Lee");
  // Yes confirms the deletion that the next click asks about.
  fake.answerMessage(MsgResult::Yes);
  w->ui->cmdDelete->click();
  settle();
  EXPECT_EQ(firstNamesOnDisk(), (QStringList{"A1", "A3", "A4"}));
  ASSERT_EQ(fake.messages.size(), 2u);
  // The question names the contact, street and city, with a CR LF before the second sentence.
  EXPECT_EQ(fake.messages[0].text, "Delete A2 Lee, 4 Elm Rd, Springfield?\r\nThe entire contact is removed from your file.");
  EXPECT_EQ(fake.messages[0].title, "Confirm deletion.");
  EXPECT_EQ(fake.messages[0].flags, mb::YesNo + mb::DefaultButton2);  // Enter keeps the contact
  EXPECT_EQ(fake.messages[1].text, "Contact deleted!");
  EXPECT_EQ(fake.messages[1].title, "Contact deleted.");
  EXPECT_FALSE(window<frmEdDelViewContact>());
  EXPECT_TRUE(main->isVisible());
  // A deletion closes the window, clears the current record and returns to the main window. The
  // session then rereads the file, so record 2 is now A3.
  EXPECT_EQ(current(), 0);
  EXPECT_EQ(QApplication::focusWidget(), main->ui->txtLMLine1);
  EXPECT_EQ(main->session().contacts().recordCount(), 3);  // the session reads the new file
  EXPECT_EQ(main->session().contacts().read(2).fields()[FName], "A3");
}

// Answering No keeps every byte, leaves A2 in the window and puts focus on Close.
TEST_F(ContactInformation, AnsweringNoLeavesTheFileByteForByte) {
  openNumbered(3);
  const QByteArray before = bytes();
  frmEdDelViewContact* w = open();
  choose(w, "A2 Lee");
  fake.answerMessage(MsgResult::No);
  w->ui->cmdDelete->click();
  settle();
  EXPECT_EQ(bytes(), before);
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.messages[1].text, "Nothing deleted...");
  EXPECT_EQ(fake.messages[1].title, "Deletion not performed.");
  ASSERT_EQ(window<frmEdDelViewContact>(), w);
  EXPECT_EQ(shown(w, FName), "A2");
  EXPECT_EQ(QApplication::focusWidget(), w->ui->cmdCancel);
}

TEST_F(ContactInformation, NothingIsWrittenOrDeletedWithoutAContact) {
  openNumbered(2);
  const QByteArray before = bytes();
  frmEdDelViewContact* w = open();
  // Reached with the buttons disabled only from code; still nothing may be touched.
  w->fields().at(LName)->setText("Ghost");
  // The handlers are called directly, and each refuses with "No contact chosen" because no contact
  // is current.
  w->cmdSave_Click();
  w->cmdDelete_Click();
  EXPECT_EQ(bytes(), before);
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.messages[0].title, "No contact chosen");
  EXPECT_EQ(fake.messages[1].title, "No contact chosen");
  EXPECT_EQ(window<frmEdDelViewContact>(), w);
}

TEST_F(ContactInformation, ARecordNumberPastTheEndWritesNothing) {
  openNumbered(2);
  frmEdDelViewContact* w = open();
  choose(w, "A2 Lee");
  // The file now ends before record 2, which is still current in the window. Both save and delete
  // must refuse rather than write past the end.
  writeBytes(path, recordBytes("A1", "Lee"));  // the file shrank to one record
  const QByteArray before = bytes();
  w->cmdSave_Click();
  fake.answerMessage(MsgResult::Yes);
  w->cmdDelete_Click();
  EXPECT_EQ(bytes(), before);
  // Every message shown, whether from save or delete, must be the refusal.
  for (const auto& m : fake.messages) EXPECT_EQ(m.title, "No contact chosen");
}

// With 0 records, First and Last have no target and show nothing, and the current record stays 0.
// Next still reports the end, and the file stays at 0 bytes.
TEST_F(ContactInformation, ArrowsOnAnEmptyFileShowNothingAndFailNothing) {
  openFile();
  frmEdDelViewContact* w = open();
  w->ui->cmdLast->click();
  w->ui->cmdFirst->click();
  EXPECT_EQ(current(), 0);
  EXPECT_TRUE(fake.messages.empty());
  w->ui->cmdNext->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "End of file.");
  EXPECT_EQ(bytes().size(), 0);
}

// Close clears the current record, removes the window, shows the main window again and returns
// focus to its first line field.
TEST_F(ContactInformation, CloseClearsTheCurrentRecordAndReturns) {
  openNumbered(2);
  frmEdDelViewContact* w = open();
  choose(w, "A2 Lee");
  w->ui->cmdCancel->click();
  settle();
  EXPECT_EQ(current(), 0);
  EXPECT_FALSE(window<frmEdDelViewContact>());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), main->ui->txtLMLine1);
}

TEST_F(ContactInformation, EveryContactMenuOpensTheSameWindow) {
  openNumbered(1);
  // Each of the four contact menu items must open this window and hide the main one. Closing it
  // must show the main window again before the next item is tried.
  for (QAction* a : {main->ui->mnuEdit, main->ui->mnuFind, main->ui->mnuDelete, main->ui->mnuViewOne}) {
    a->trigger();
    frmEdDelViewContact* w = window<frmEdDelViewContact>();
    ASSERT_TRUE(w) << a->text().toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(main->isVisible());
    w->close();
    settle();
    EXPECT_TRUE(main->isVisible());
  }
}

TEST_F(ContactInformation, RunTimeErrorRetryKeepsTheWindowCancelClosesIt) {
  openNumbered(2);
  frmEdDelViewContact* w = open();
  // With the session closed, loading the chosen contact fails and raises a Retry/Cancel error box.
  // Retry keeps the window open. Cancel closes it and shows the main window.
  main->session().close();  // the file went away under the window
  fake.answerMessage(MsgResult::Retry);
  choose(w, "A2 Lee");
  settle();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].title, "Error");
  EXPECT_EQ(fake.messages[0].buttons(), mb::RetryCancel);
  EXPECT_TRUE(fake.messages[0].text.startsWith("An error has occurred. Error number 52 -- "));
  EXPECT_EQ(window<frmEdDelViewContact>(), w);
  EXPECT_TRUE(w->isVisible());
  fake.answerMessage(MsgResult::Cancel);
  choose(w, "A2 Lee");
  settle();
  EXPECT_FALSE(window<frmEdDelViewContact>());
  EXPECT_TRUE(main->isVisible());
}

TEST_F(ContactInformation, AMessageWithoutAnOwnerDoesNotEndTheProgram) {
  // A message box can come up without an owner when the window manager has not yet handed
  // the activation back; closing it while the main window is hidden must not end the program.
  openNumbered(1);
  frmEdDelViewContact* w = open();
  ASSERT_TRUE(w && w->isVisible());
  ASSERT_FALSE(main->isVisible());
  // An ownerless top-level widget is shown and closed once the event loop starts, while the main
  // window stays hidden.
  QWidget box;
  QTimer::singleShot(0, &box, [&] {
    box.show();
    box.close();
  });
  QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(7); });  // still running: stop here
  // exec returns 7 only if the loop was still running when the timer fired, so the close did not
  // end the program.
  EXPECT_EQ(QApplication::exec(), 7);
  EXPECT_TRUE(w->isVisible());
}

// The hint shows until a choice is made from the list. After Last, the list names A3 but the
// fields stay disabled. Choosing A3 enables them and hides the hint.
TEST_F(ContactInformation, AfterTheArrowsTheListNamesTheContactAndTheHintSaysHowToEdit) {
  openNumbered(3);
  frmEdDelViewContact* w = open();
  EXPECT_FALSE(w->ui->lblEditHint->isHidden());
  EXPECT_EQ(w->ui->lblEditHint->text(), "Choose the contact from the list to change it.");
  w->ui->cmdLast->click();
  EXPECT_EQ(w->ui->cboFindContact->currentText(), "A3 Lee");
  EXPECT_FALSE(w->fields().at(FName)->isEnabled());
  choose(w, "A3 Lee");
  EXPECT_TRUE(w->fields().at(FName)->isEnabled());
  EXPECT_TRUE(w->ui->lblEditHint->isHidden());
}

// An unsaved edit asks "Save changes to ...?" before a step, another choice or a close. Cancel
// keeps the contact and the typing. Save writes before moving on. Discard moves on without
// writing.
TEST_F(ContactInformation, NoEditIsLostWithoutTheSaveQuestion) {
  openNumbered(3);
  const QByteArray before = bytes();
  frmEdDelViewContact* w = open();
  choose(w, "A1 Lee");
  w->fields().at(City)->setText("Dayton");
  fake.answerMessage(MsgResult::Cancel);  // stepping asks; Cancel keeps the contact and the typing
  w->ui->cmdNext->click();
  EXPECT_EQ(fake.messages.at(0).text, "Save changes to A1 Lee?");
  EXPECT_EQ(w->fields().at(City)->text(), "Dayton");
  w->fields().at(FName)->setText("Al");
  fake.answerMessage(MsgResult::Save);  // picking another asks too; Save writes
  choose(w, "A2 Lee");
  // The first 2 bytes of record 1 read "Al", and bytes 78 to 83 read "Dayton".
  EXPECT_EQ(recordOf(bytes(), 1).left(2) + recordOf(bytes(), 1).mid(78, 6), "AlDayton");
  EXPECT_EQ(current(), 2);
  w->fields().at(City)->setText("Elsewhere");
  fake.answerMessage(MsgResult::Discard);
  w->ui->cmdNext->click();
  EXPECT_EQ(current(), 3);
  w->fields().at(City)->setText("Nowhere");
  fake.answerMessage(MsgResult::Discard);  // and so does closing
  w->ui->cmdCancel->click();
  settle();
  EXPECT_FALSE(window<frmEdDelViewContact>());
  // Both discarded edits left records 2 and 3 as they were.
  EXPECT_EQ(recordOf(bytes(), 2), recordOf(before, 2));
  EXPECT_EQ(recordOf(bytes(), 3), recordOf(before, 3));
}

TEST_F(ContactInformation, AVCardFileStory) {
  // A phone's export opened, a 40-character street saved whole; another program then adds a
  // card, and the next save asks first: No keeps the edit in the window, Yes saves it into
  // the file as it now is. Opened again, both are there.
  path = dir.filePath("Phone.vcf");
  const QByteArray bo = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ng;Bo;;;\r\nEND:VCARD\r\n";
  // The first card also carries a PHOTO line and a HOME address. The later checks show that lines
  // the window does not edit survive a save.
  openFile("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nPHOTO;ENCODING=b:/9j/4AAQ\r\n"
           "ADR;TYPE=HOME:;;12 Oak St;Springfield;IL;62704;\r\nEND:VCARD\r\n" + bo);
  frmEdDelViewContact* w = open();
  choose(w, "Ann Lee");
  // The street is exactly 40 characters, and the whole of it must be saved.
  const QString street = "1200 North Featherstonehaugh Boulevard 4";
  w->fields().at(FStreet)->setText(street);
  w->ui->cmdSave->click();
  EXPECT_EQ(fake.messages.back().text, "S A V E D");
  EXPECT_TRUE(bytes().contains("ADR;TYPE=HOME:;;" + street.toUtf8() + ";Springfield"));
  EXPECT_TRUE(bytes().contains("PHOTO;ENCODING=b:/9j/4AAQ\r\n"));

  // A third card is appended behind the window. The bytes are then kept, so the test can show that
  // answering No writes nothing.
  writeBytes(path, bytes() + bo);  // another program
  const QByteArray theirs = bytes();
  w->fields().at(City)->setText("Chicago");
  fake.answerMessage(MsgResult::No);
  w->ui->cmdSave->click();
  // The save notices that the file changed since it was read and asks first. No leaves the other
  // program's bytes as they are and keeps Chicago in the field.
  EXPECT_EQ(fake.messages.back().title, "File changed by another program");
  EXPECT_EQ(bytes(), theirs);
  EXPECT_EQ(shown(w, City), "Chicago");
  fake.answerMessage(MsgResult::Yes);
  // Yes saves the edit into the file as it now stands, with the appended card included.
  w->ui->cmdSave->click();
  EXPECT_EQ(fake.messages.back().text, "S A V E D");
  w->close();
  settle();

  main->ui->mnuFileClose->trigger();
  // Reopened from disk, the file holds three cards, and Ann's card shows both saved edits.
  openFile(fileBytes(path));
  EXPECT_EQ(main->session().source().count(), 3);
  w = open();
  choose(w, "Ann Lee");
  EXPECT_EQ(shown(w, FStreet), street);
  EXPECT_EQ(shown(w, City), "Chicago");
}
