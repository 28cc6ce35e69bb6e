// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frmLMaker.h"
#include "ContactWindowFixture.h"
#include "editing/frmNewContact.h"
#include "support/ScopedLocale.h"
#include "ui_frmNewContact.h"

#include <QClipboard>
#include <QTest>

namespace {

// open clicks the main window's add button and returns the window that opens. field picks a
// window's box by its field constant.
class AddContact : public ContactWindowFixture {
 protected:
  frmNewContact* open() { return openWith<frmNewContact>([this] { main->ui->cmdAddContact->click(); }); }
  static QLineEdit* field(frmNewContact* w, int f) { return w->fields().at(f); }
};

}  // namespace

TEST_F(AddContact, OpensEmptyWithTheFileInItsCaptionAndHidesTheMainWindow) {
  openFile();
  frmNewContact* w = open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Add Contact  [Friends]");
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), field(w, FName));
  for (int f = 0; f < kContactFieldCount; ++f) EXPECT_EQ(field(w, f)->text(), "");
  EXPECT_EQ(w->ui->cmdSave->toolTip(), "Saves contact to file");
  EXPECT_EQ(w->fields().stateButton()->text(), "?");
  EXPECT_EQ(w->ui->mnuNewAbout->text(), "About Zentrova");
}

TEST_F(AddContact, FieldsHaveTheirCaptionsHintsAndTabOrder) {
  openFile();
  frmNewContact* w = open();
  expectFieldForm(w, w->fields(), "Notes are limited to 80 characters.");
  EXPECT_EQ(w->ui->cmdCancel->toolTip(), "Return to main screen");
  EXPECT_EQ(w->fields().stateButton()->toolTip(), "Look up State abbreviations");
  EXPECT_EQ(w->ui->cmdPeopleFind->toolTip(), "");
  EXPECT_EQ(w->ui->cmdZipFinder->toolTip(), "");
}

TEST_F(AddContact, EnterOnTheFocusedSaveButtonSaves) {
  openFile();
  frmNewContact* w = open();
  field(w, LName)->setText("Smith");
  field(w, Notes)->setFocus();
  // Return in Notes moves focus to Save, and a second Return on the focused button saves. One
  // 400-byte record in the empty file shows it.
  QTest::keyClick(field(w, Notes), Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), w->ui->cmdSave);
  QTest::keyClick(w->ui->cmdSave, Qt::Key_Return);
  settle();
  EXPECT_EQ(bytes().size(), 400);
  EXPECT_EQ(fake.messageTitles(), QStringList{"Contact saved to file"});
  EXPECT_FALSE(window<frmNewContact>());
}

TEST_F(AddContact, SavingIntoAnEmptyFileWritesRecordOneWithRemindersOn) {
  openFile();
  // In an empty file both reminder items start in a state where Off is disabled. The first saved
  // record stores '1' at offset 397, which enables Off and disables On. Focus then returns to the
  // main window's first line.
  ASSERT_FALSE(main->ui->mnuFileBdayOff->isEnabled());
  frmNewContact* w = open();
  field(w, FName)->setText("Ann");
  field(w, LName)->setText("Lee");
  field(w, Birthdate)->setText("04/10/1980");
  w->ui->cmdSave->click();
  settle();
  const QByteArray b = bytes();
  ASSERT_EQ(b.size(), 400);
  EXPECT_EQ(b.left(11), "Ann        ");
  // The birthdate typed as 04/10/1980 is stored at offset 226 as year, month and day digits:
  // 19800410.
  EXPECT_EQ(b.mid(226, 8), "19800410");
  EXPECT_EQ(b[397], '1');
  EXPECT_TRUE(main->ui->mnuFileBdayOff->isEnabled());
  EXPECT_FALSE(main->ui->mnuFileBdayOn->isEnabled());
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "S A V E D");
  EXPECT_EQ(fake.messages[0].title, "Contact saved to file");
  EXPECT_EQ(fake.messages[0].flags, mb::OK);
  EXPECT_FALSE(window<frmNewContact>());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), main->ui->txtLMLine1);
}

TEST_F(AddContact, OnlyALastNameGivesSpacesSeparatorsFlagAndLineEnd) {
  openFile(contacts({{"Bob", "Ray"}}));
  frmNewContact* w = open();
  field(w, LName)->setText("Smith");
  w->ui->cmdSave->click();
  const QByteArray b = bytes();
  ASSERT_EQ(b.size(), 800);
  const QByteArray r = recordOf(b, 2);
  QByteArray expected(400, ' ');
  // Apart from the last name, every byte is a space except the 16 separators, the flag and CR LF.
  // The last name lies between separators 13 and 30, so it starts at 14 and has 16 bytes. "Smith"
  // fills five of them.
  for (int sep : {11, 13, 30, 61, 77, 94, 97, 108, 128, 144, 160, 174, 225, 234, 315, 396}) expected[sep] = '|';
  expected.replace(14, 5, "Smith");
  expected[397] = '1';
  expected[398] = '\r';
  expected[399] = '\n';
  EXPECT_EQ(r, expected);
  // Adding a record leaves the existing first record byte for byte as it was.
  EXPECT_EQ(recordOf(b, 1), recordBytes("Bob", "Ray"));
}

TEST_F(AddContact, RemindersOffStoresZero) {
  // The existing record is written with reminders off. The new record follows the file's setting
  // and stores '0'.
  openFile(recordBytes("Bob", "Ray", {}, false));
  ASSERT_TRUE(main->ui->mnuFileBdayOn->isEnabled());
  frmNewContact* w = open();
  field(w, LName)->setText("Smith");
  w->ui->cmdSave->click();
  EXPECT_EQ(recordOf(bytes(), 2)[397], '0');
  EXPECT_TRUE(main->ui->mnuFileBdayOn->isEnabled());
  EXPECT_FALSE(main->ui->mnuFileBdayOff->isEnabled());
}

TEST_F(AddContact, AFailedCheckWritesNothingAndKeepsTheCleaningShown) {
  openFile();
  frmNewContact* w = open();
  field(w, LName)->setText("Smith, Jr");
  field(w, HPhone)->setText("(555) 555-1234");
  field(w, Country)->setText("Korea,South");
  field(w, Email)->setText("smith.example.com");
  w->ui->cmdSave->click();
  settle();
  EXPECT_EQ(bytes().size(), 0);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "Email address must contain the '@' character.");
  EXPECT_EQ(fake.messages[0].title, "Incorrect entry");
  EXPECT_EQ(fake.messages[0].flags, 0);
  ASSERT_EQ(window<frmNewContact>(), w);
  EXPECT_TRUE(w->isVisible());
  // The checks tidy the boxes before the first failure stops the save. The commas become spaces,
  // and the phone's brackets and space become dashes. These tidied texts stay shown although
  // nothing is written, and focus goes to the failing Email box.
  EXPECT_EQ(field(w, LName)->text(), "Smith Jr");
  EXPECT_EQ(field(w, HPhone)->text(), "555-555-1234");
  EXPECT_EQ(field(w, Country)->text(), "Korea South");
  EXPECT_EQ(QApplication::focusWidget(), field(w, Email));
}

TEST_F(AddContact, ABirthdateThatIsNoDateIsRefused) {
  openFile();
  frmNewContact* w = open();
  field(w, LName)->setText("Smith");
  // February 30 has the right form but is no calendar date, so the date check refuses it under its
  // own title.
  field(w, Birthdate)->setText("02/30/1980");
  w->ui->cmdSave->click();
  EXPECT_EQ(bytes().size(), 0);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].title, "Date error");
}

TEST_F(AddContact, UnderAGermanLocaleTheBirthdateIsTypedAsTheLocaleWritesIt) {
  const ScopedLocale german("de_DE");
  openFile();
  frmNewContact* w = open();
  EXPECT_EQ(w->findChild<QLabel*>("lblACBirthdate")->text(), "Birthdate (DD.MM.YYYY):");
  field(w, LName)->setText("Lee");

  // The US order cannot be typed: its slashes beep and what follows them has no place.
  QTest::keyClicks(field(w, Birthdate), "04/10/1980");
  EXPECT_EQ(field(w, Birthdate)->text(), "04");
  EXPECT_GE(fake.beeps, 1);
  field(w, Birthdate)->clear();
  // A two-digit year fails the format check and gives the first message. The 30.02.1980 typed next
  // gives the second, and that text stays in the box as typed.
  QTest::keyClicks(field(w, Birthdate), "10.04.80");
  w->ui->cmdSave->click();
  field(w, Birthdate)->setText("30.02.1980");
  w->ui->cmdSave->click();
  EXPECT_EQ(bytes().size(), 0);
  ASSERT_EQ(fake.messages.size(), 2u);
  EXPECT_EQ(fake.messages[0].text, "Date must be in format DD.MM.YYYY   Example: April 10, 1980 is 10.04.1980");
  EXPECT_EQ(fake.messages[1].text, "Birthdate 30.02.1980 is not a real date.");
  EXPECT_EQ(field(w, Birthdate)->text(), "30.02.1980");

  // The German form is turned back into the stored order: 10.04.1980 becomes 04/10/1980, stored as
  // 19800410.
  field(w, Birthdate)->setText("10.04.1980");
  w->ui->cmdSave->click();
  settle();
  EXPECT_EQ(bytes().mid(226, 8), "19800410");  // stored as ever
}

TEST_F(AddContact, CloseAsksBeforeTypedTextGoes) {
  openFile();
  frmNewContact* w = open();
  field(w, LName)->setText("Smith");
  // Cancel on the question keeps the window and writes nothing. Save then writes the record and
  // closes the window.
  fake.answerMessage(MsgResult::Cancel);
  w->ui->cmdCancel->click();
  EXPECT_EQ(fake.messages.at(0).text, "Save changes to Smith?");
  EXPECT_EQ(fake.messages.at(0).buttons(), mb::SaveDiscardCancel);
  fake.answerMessage(MsgResult::Save);
  w->ui->cmdCancel->click();
  settle();
  EXPECT_EQ(bytes().mid(14, 5), "Smith");
  EXPECT_FALSE(window<frmNewContact>());

  w = open();
  field(w, City)->setText("Dayton");
  // Discard closes without writing, so the file keeps its single 400-byte record.
  fake.answerMessage(MsgResult::Discard);
  w->ui->cmdCancel->click();
  settle();
  EXPECT_EQ(bytes().size(), 400);
  fake.messages.clear();
  open()->ui->cmdCancel->click();  // nothing typed: nothing asked
  settle();
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), main->ui->txtLMLine1);
}

TEST_F(AddContact, ClosingTheFrameReturnsToTheMainWindow) {
  openFile();
  frmNewContact* w = open();
  w->close();
  settle();
  EXPECT_FALSE(window<frmNewContact>());
  EXPECT_TRUE(main->isVisible());
}

TEST_F(AddContact, EnterMovesOnAndTypesNothing) {
  openFile();
  frmNewContact* w = open();
  QTest::keyClicks(field(w, FName), "Ann");
  // Return and keypad Enter both move to the next box in tab order without changing its text. From
  // Notes, the last box, focus goes to Save.
  QTest::keyClick(field(w, FName), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), field(w, MiddleInit));
  EXPECT_EQ(field(w, FName)->text(), "Ann");
  field(w, State)->setFocus();
  QTest::keyClick(field(w, State), Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), field(w, Zip));
  field(w, Notes)->setFocus();
  QTest::keyClicks(field(w, Notes), "tea");
  QTest::keyClick(field(w, Notes), Qt::Key_Return);
  EXPECT_EQ(field(w, Notes)->text(), "tea");
  EXPECT_EQ(QApplication::focusWidget(), w->ui->cmdSave);
}

TEST_F(AddContact, RunTimeErrorRetryKeepsTheWindowCancelClosesIt) {
  openFile();
  frmNewContact* w = open();
  field(w, LName)->setText("Smith");
  // With the session closed the save throws, and the guarded handler shows the retry box with
  // error number 52. Retry keeps the add window and leaves the main window hidden. Cancel closes
  // the window and shows the main window.
  main->session().close();  // the file went away under the window
  fake.answerMessage(MsgResult::Retry);
  w->ui->cmdSave->click();
  settle();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].title, "Error");
  EXPECT_EQ(fake.messages[0].buttons(), mb::RetryCancel);
  EXPECT_TRUE(fake.messages[0].text.startsWith("An error has occurred. Error number 52 -- "));
  ASSERT_EQ(window<frmNewContact>(), w);
  EXPECT_FALSE(main->isVisible());

  fake.answerMessage(MsgResult::Cancel);
  w->ui->cmdSave->click();
  settle();
  EXPECT_FALSE(window<frmNewContact>());
  EXPECT_TRUE(main->isVisible());
}

TEST_F(AddContact, LettersTheFileCannotKeepAreShownAndSavedOnlyAfterYes) {
  openFile();
  frmNewContact* w = open();
  field(w, FName)->setText(QString::fromUtf8("\u0141ukasz"));
  field(w, LName)->setText("Nowak");
  // The file cannot keep that first letter, so a Yes/No question lists the box, the typed text and
  // the stored text. No writes nothing and keeps the window open.
  fake.answerMessage(MsgResult::No);
  w->ui->cmdSave->click();
  settle();
  ASSERT_EQ(fake.messageTitles(), QStringList({"Letters replaced"}));
  EXPECT_EQ(fake.messages[0].text, QString::fromUtf8("Some letters cannot be stored in a contact file and will be "
                                                     "replaced:\n\nFirst Name: \"\u0141ukasz\" is stored as \"Lukasz\""
                                                     "\n\nSave anyway?"));
  EXPECT_EQ(fake.messages[0].flags, mb::YesNo + mb::Question);
  EXPECT_EQ(bytes().size(), 0);
  ASSERT_TRUE(window<frmNewContact>());
  // Yes on a second save asks again before saving, which is why two "Letters replaced" titles come
  // before the saved message.
  fake.answerMessage(MsgResult::Yes);
  w->ui->cmdSave->click();
  settle();
  EXPECT_EQ(bytes().left(11), "Lukasz     ");
  EXPECT_EQ(fake.messageTitles(), QStringList({"Letters replaced", "Letters replaced", "Contact saved to file"}));
}

TEST_F(AddContact, MainWindowComesBackWhereTheUserLeftIt) {
  openFile();
  const QRect place(137, 91, main->width() + 40, main->height() + 30);
  main->setGeometry(place);
  frmNewContact* w = open();
  ASSERT_TRUE(w);
  // The main window is moved while hidden. On return it must be back at the geometry it had when
  // the add window opened.
  main->move(0, 0);  // what the system may do to a hidden window
  w->ui->cmdCancel->click();
  settle();
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->geometry(), place);
}

TEST_F(AddContact, TheBoxesTakeWhatIsTypedAndSaveChecksTheTidiedValue) {
  openFile();
  frmNewContact* w = open();
  ASSERT_TRUE(w);
  QApplication::clipboard()->setText("Featherstonehaugh-Smythe");
  field(w, LName)->setFocus();
  // A pasted name longer than the 16-byte last-name field is kept whole with no beep. Its length
  // is checked only when saving.
  field(w, LName)->paste();
  EXPECT_EQ(field(w, LName)->text(), "Featherstonehaugh-Smythe");  // whole: no box cuts it
  EXPECT_EQ(fake.beeps, 0);
  w->ui->cmdSave->click();
  settle();
  EXPECT_EQ(bytes().size(), 0);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "Enter last name, 16 characters or less.");
  EXPECT_EQ(fake.messages[0].title, "Incorrect entry");
  // 14 characters typed, 12 once tidied: the work phone's 13 are checked on what is stored.
  field(w, LName)->setText("Smith");
  field(w, WPhone)->setText("(312) 555-9876");
  w->ui->cmdSave->click();
  settle();
  ASSERT_EQ(bytes().size(), 400);
  // The work phone's offset comes from the record layout. The 12 tidied characters fit its 13
  // bytes and are padded with one space.
  EXPECT_EQ(bytes().mid(layoutOf(memberOf(WPhone)).offset, 13), "312-555-9876 ");
}
