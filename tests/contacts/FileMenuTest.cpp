// SPDX-License-Identifier: GPL-3.0-or-later
// File > New, Open, Close and Exit as a user meets them in the main window: the dialog,
// the caption, the commands that come alive, the reminder items, the refusals and the
// settings written at exit.
#include "support/ContactFiles.h"
#include "app/frmBirthdays.h"
#include "ui_frmLMaker.h"
#include "contacts/DataFileCommands.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives the main window through its menu actions, with a fake platform that answers file dialogs
// and message boxes and records what it was shown.
class FileMenu : public MainWindowFixture {
 protected:
  // Builds paths inside the fixture's home folder, which is also the folder both file dialogs
  // start in.
  QString inHome(const QString& name) { return QDir(home.path()).filePath(name); }
  // The answer must be queued before the trigger, because the action shows its dialog at once and
  // takes the queued path.
  void openFile(const QString& path) {
    fake.answerFile(path);
    ui().mnuFileOpen->trigger();
  }
  // Eleven contact commands plus Close. The list mixes buttons and actions, so each is read
  // through the shared "enabled" property.
  std::vector<QObject*> contactCommands() {
    return {ui().cmdAddContact, ui().cmdFindContact, ui().mnuAdd,        ui().mnuEdit,
            ui().mnuFind,       ui().mnuDelete,      ui().mnuSrchContacts, ui().mnuImport,
            ui().mnuExport,     ui().mnuViewOne,     ui().mnuViewAll, ui().mnuFileClose};
  }
  // Every one of the eleven contact commands and Close is enabled (or every one disabled).
  bool contactCommandsEnabled(bool enabled) {
    // Stops at the first object whose state differs from the requested one, so a mixed set fails
    // for either argument.
    for (QObject* o : contactCommands()) {
      const bool on = o->property("enabled").toBool();
      if (on != enabled) return false;
    }
    return true;
  }
};

}  // namespace

// Before any file is open, only New, Open and Exit are enabled, neither reminder item is offered,
// and the file name and title boxes stay hidden.
TEST_F(FileMenu, AtStartOnlyTheFileCommandsThemselvesAreAvailable) {
  EXPECT_EQ(main->windowTitle(), "Zentrova");
  EXPECT_TRUE(contactCommandsEnabled(false));
  EXPECT_FALSE(ui().mnuFileBdayOn->isEnabled());
  EXPECT_FALSE(ui().mnuFileBdayOff->isEnabled());
  for (QAction* a : {ui().mnuFileNew, ui().mnuFileOpen, ui().mnuFileExit})
    EXPECT_TRUE(a->isEnabled());
  EXPECT_EQ(ui().mnuFileOpen->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_TRUE(ui().txtFileNam->isHidden());
  EXPECT_TRUE(ui().txtFileTitle->isHidden());
}

// Neither dialog gets an answer, so each is recorded and then cancelled. Both start in the home
// folder, compared after resolving links.
TEST_F(FileMenu, DialogHasTitleFilterAndTheZentrovaFolder) {
  ui().mnuFileNew->trigger();
  ui().mnuFileOpen->trigger();
  ASSERT_EQ(fake.fileDialogs.size(), 2u);
  EXPECT_EQ(fake.fileDialogs[0].title, "New contacts file");
  EXPECT_EQ(fake.fileDialogs[0].acceptLabel, "Create");
  EXPECT_EQ(fake.fileDialogs[1].title, "Open contacts file");
  // Open also takes a vCard or CSV file, read only.
  // New makes either kind; a name typed bare takes the chosen kind's extension.
  EXPECT_EQ(fake.fileDialogs[0].filter, "Contacts file (.DAT)|*.DAT|vCard file (.vcf)|*.vcf");
  EXPECT_TRUE(fake.fileDialogs[0].suffixFromFilter);
  EXPECT_EQ(fake.fileDialogs[1].filter, datafile::kOpenFilter);
  for (const auto& d : fake.fileDialogs) {
    EXPECT_EQ(QFileInfo(d.initialFolder).canonicalFilePath(), QFileInfo(home.path()).canonicalFilePath());
  }
  EXPECT_EQ(main->windowTitle(), "Zentrova");  // both cancelled
}

// New on a name not yet on disk creates a zero-byte file and opens it. The caption shows the name
// without .DAT after two spaces, and with no records reminders count as on, so only disable is
// offered.
TEST_F(FileMenu, NewNameCreatesAnEmptyFileAndTurnsRemindersOn) {
  fake.answerFile(inHome("Friends.DAT"));
  ui().mnuFileNew->trigger();
  EXPECT_EQ(QFileInfo(inHome("Friends.DAT")).size(), 0);
  EXPECT_EQ(main->windowTitle(), "Zentrova  [Friends]");
  EXPECT_EQ(ui().txtFileNam->text(), inHome("Friends.DAT"));
  EXPECT_EQ(ui().txtFileTitle->text(), "Friends");
  EXPECT_TRUE(contactCommandsEnabled(true));
  EXPECT_FALSE(ui().mnuFileBdayOn->isEnabled());
  EXPECT_TRUE(ui().mnuFileBdayOff->isEnabled());
  EXPECT_TRUE(main->session().isOpen());
}

// New on an existing file leaves its bytes alone and shows no message. Reminders show as on even
// though record one's flag is '0'.
TEST_F(FileMenu, NewOnAnExistingFileOpensItUnchangedWithRemindersOnAndNoCheck) {
  const QByteArray bytes = recordBytes("Ann", "Lee", "03/05/1980", false);
  writeBytes(inHome("Old.DAT"), bytes);
  fake.answerFile(inHome("Old.DAT"));
  ui().mnuFileNew->trigger();
  EXPECT_EQ(fileBytes(inHome("Old.DAT")), bytes);
  EXPECT_FALSE(ui().mnuFileBdayOn->isEnabled());
  EXPECT_TRUE(ui().mnuFileBdayOff->isEnabled());
  EXPECT_TRUE(fake.messages.empty());
}

// Only an upper-case .DAT is dropped, so a lower-case friends.dat keeps its full name in the
// caption.
TEST_F(FileMenu, CaptionDropsOnlyAnUpperCaseDatExtension) {
  writeBytes(inHome("friends.dat"), {});
  openFile(inHome("friends.dat"));
  EXPECT_EQ(main->windowTitle(), "Zentrova  [friends.dat]");
  EXPECT_EQ(datafile::fileTitleOf("/x/Friends.DAT"), "Friends");
  EXPECT_EQ(datafile::fileTitleOf("/x/My.DATA.DAT"), "MyA");
}

// Spaces and non-Latin characters pass unchanged into the caption and the name box. The appended
// record lands in the file under that exact name.
TEST_F(FileMenu, NameWithSpacesAndAccentsIsKeptAsTyped) {
  const QString name = QString::fromUtf8("Fr\u00e9res et S\u0153urs \u4e2d.DAT");
  fake.answerFile(inHome(name));
  ui().mnuFileNew->trigger();
  EXPECT_EQ(main->windowTitle(), QString::fromUtf8("Zentrova  [Fr\u00e9res et S\u0153urs \u4e2d]"));
  EXPECT_EQ(ui().txtFileNam->text(), inHome(name));
  main->session().contacts().append(ContactRecord::fromFields(person("Ann", "Lee"), true));
  EXPECT_EQ(fileBytes(inHome(name)), recordBytes("Ann", "Lee"));
}

// On Open, record one's flag '1' turns reminders on, and a birthdays window appears with no
// message box. With today set to 2026-03-01, Bob's 03/04 is listed first: it falls on a Wednesday
// 3 days away, against Ann's 03/10 at 9 days.
TEST_F(FileMenu, OpenSetsRemindersFromRecordOneAndListsTheComingBirthdaysInOneWindow) {
  writeBytes(inHome("Family.DAT"), recordBytes("Ann", "Lee", "03/10/1980") + recordBytes("Bob", "Ray", "03/04/1980"));
  fake.todayDate = QDate(2026, 3, 1);
  openFile(inHome("Family.DAT"));
  EXPECT_EQ(main->windowTitle(), "Zentrova  [Family]");
  EXPECT_FALSE(ui().mnuFileBdayOn->isEnabled());
  EXPECT_TRUE(ui().mnuFileBdayOff->isEnabled());
  EXPECT_TRUE(fake.messages.empty());
  auto* list = main->findChild<frmBirthdays*>();
  ASSERT_TRUE(list && list->isVisible());
  ASSERT_EQ(list->lstBirthdays->topLevelItemCount(), 2);  // soonest first
  const QTreeWidgetItem* bob = list->lstBirthdays->topLevelItem(0);
  EXPECT_EQ(QStringList({bob->text(0), bob->text(1), bob->text(2)}),
            QStringList({"Bob Ray has a birthday coming up on 03/04", "Wed 03/04", "3"}));
  EXPECT_EQ(list->lstBirthdays->topLevelItem(1)->text(0), "Ann Lee has a birthday coming up on 03/10");
  // The birthdays window has a single button, and clicking it hides the window.
  list->findChild<QPushButton*>()->click();  // its one button, OK
  EXPECT_FALSE(list->isVisible());
}

// After the open file is removed from disk, New on the same name creates it again, empty and with
// no message, and later writes go to the new file.
TEST_F(FileMenu, NewAfterTheOpenFileWasDeletedCreatesItAgain) {
  openFile(inHome("Friends.DAT"));
  ASSERT_TRUE(QFile::remove(inHome("Friends.DAT")));
  fake.answerFile(inHome("Friends.DAT"));
  ui().mnuFileNew->trigger();
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(main->windowTitle(), "Zentrova  [Friends]");
  EXPECT_EQ(QFileInfo(inHome("Friends.DAT")).size(), 0);
  main->session().contacts().append(ContactRecord::fromFields(person("Ann", "Lee"), true));
  EXPECT_EQ(fileBytes(inHome("Friends.DAT")), recordBytes("Ann", "Lee"));
}

// A flag of '0' in record one offers the enable item. Choosing it writes '1' at byte 397 of that
// record, confirms with one message and swaps which reminder item is available.
TEST_F(FileMenu, OpenWithRemindersOffOffersEnable) {
  writeBytes(inHome("Quiet.DAT"), recordBytes("Ann", "Lee", "03/10/1980", false));
  openFile(inHome("Quiet.DAT"));
  EXPECT_TRUE(ui().mnuFileBdayOn->isEnabled());
  EXPECT_FALSE(ui().mnuFileBdayOff->isEnabled());
  EXPECT_TRUE(fake.messages.empty());
  ui().mnuFileBdayOn->trigger();
  EXPECT_EQ(recordOf(fileBytes(inHome("Quiet.DAT")), 1)[397], '1');
  EXPECT_EQ(fake.messageTitles(), QStringList({"Birthday reminders enabled"}));
  EXPECT_FALSE(ui().mnuFileBdayOn->isEnabled());
  EXPECT_TRUE(ui().mnuFileBdayOff->isEnabled());
}

// Empty.DAT is never written beforehand, yet Open succeeds. With no record to read a flag from,
// neither reminder item is offered, while the contact commands still work.
TEST_F(FileMenu, OpeningAnEmptyFileLeavesBothReminderItemsOff) {
  openFile(inHome("Empty.DAT"));
  EXPECT_TRUE(contactCommandsEnabled(true));
  EXPECT_FALSE(ui().mnuFileBdayOn->isEnabled());
  EXPECT_FALSE(ui().mnuFileBdayOff->isEnabled());
}

// A cancelled dialog leaves the session alone: the caption stays, and an append still reaches
// Keep.DAT, making it one 400-byte record.
TEST_F(FileMenu, CancelKeepsTheOpenFile) {
  openFile(inHome("Keep.DAT"));
  ui().mnuFileOpen->trigger();  // cancelled
  ui().mnuFileNew->trigger();   // cancelled
  EXPECT_EQ(main->windowTitle(), "Zentrova  [Keep]");
  EXPECT_TRUE(contactCommandsEnabled(true));
  main->session().contacts().append(ContactRecord::fromFields(person("Ann", "Lee"), true));
  EXPECT_EQ(QFileInfo(inHome("Keep.DAT")).size(), 400);
}

// Opening a second file releases the first, whose lock file disappears. Opening the file that is
// already open is accepted rather than refused as in use.
TEST_F(FileMenu, OpenAnotherFileReplacesTheFirst) {
  openFile(inHome("One.DAT"));
  openFile(inHome("Two.DAT"));
  EXPECT_EQ(main->windowTitle(), "Zentrova  [Two]");
  EXPECT_EQ(main->session().contacts().path(), inHome("Two.DAT"));
  EXPECT_FALSE(QFileInfo::exists(ContactFile::lockPathFor(inHome("One.DAT"))));  // let go
  openFile(inHome("Two.DAT"));  // the same file again
  EXPECT_EQ(main->windowTitle(), "Zentrova  [Two]");
  EXPECT_TRUE(main->session().isOpen());
}

// Close brings the window back to the state the first test checks at startup.
TEST_F(FileMenu, CloseReturnsToTheStartState) {
  writeBytes(inHome("Family.DAT"), recordBytes("Ann", "Lee"));
  openFile(inHome("Family.DAT"));
  ui().mnuFileClose->trigger();
  EXPECT_EQ(main->windowTitle(), "Zentrova");
  EXPECT_TRUE(contactCommandsEnabled(false));
  EXPECT_FALSE(ui().mnuFileBdayOn->isEnabled());
  EXPECT_FALSE(ui().mnuFileBdayOff->isEnabled());
  EXPECT_EQ(ui().txtFileNam->text(), "");
  EXPECT_EQ(ui().txtFileTitle->text(), "");
  EXPECT_FALSE(main->session().isOpen());
  for (QAction* a : {ui().mnuFileNew, ui().mnuFileOpen, ui().mnuFileExit})
    EXPECT_TRUE(a->isEnabled());
}

// A file that is not a contact file draws one exclamation message naming its path. The file is not
// rewritten, and the file already open stays current.
TEST_F(FileMenu, NotAContactFileIsRefusedAndTheOpenFileKept) {
  openFile(inHome("Good.DAT"));
  writeBytes(inHome("notes.DAT"), "shopping list\n");
  openFile(inHome("notes.DAT"));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].title, "Not a contact file");
  EXPECT_EQ(fake.messages[0].icon(), mb::Exclamation);
  EXPECT_TRUE(fake.messages[0].text.contains(inHome("notes.DAT")));
  EXPECT_EQ(fileBytes(inHome("notes.DAT")), "shopping list\n");
  EXPECT_EQ(main->windowTitle(), "Zentrova  [Good]");
  EXPECT_EQ(main->session().contacts().path(), inHome("Good.DAT"));
}

// 400 bytes of 'x' have the right length but are still not a record, so New refuses the file just
// as Open would. No file was open before, so the window stays in its start state.
TEST_F(FileMenu, NewOnAMalformedFileIsRefusedToo) {
  writeBytes(inHome("Broken.DAT"), QByteArray(400, 'x'));
  fake.answerFile(inHome("Broken.DAT"));
  ui().mnuFileNew->trigger();
  EXPECT_EQ(fake.messageTitles(), QStringList({"Not a contact file"}));
  EXPECT_EQ(main->windowTitle(), "Zentrova");
  EXPECT_TRUE(contactCommandsEnabled(false));
}

// A second ContactFile held open on the same path makes Open refuse with "Contact file in use",
// leaving nothing open.
TEST_F(FileMenu, FileOpenInAnotherCopyIsRefused) {
  auto elsewhere = ContactFile::open(inHome("Shared.DAT"));
  openFile(inHome("Shared.DAT"));
  EXPECT_EQ(fake.messageTitles(), QStringList({"Contact file in use"}));
  EXPECT_FALSE(main->session().isOpen());
}

// A missing folder surfaces as run-time error 76 in a Retry/Cancel box. Answering Retry closes the
// file that was open but keeps the window shown.
TEST_F(FileMenu, RunTimeErrorRetryClosesTheFile) {
  openFile(inHome("Good.DAT"));
  fake.answerMessage(MsgResult::Retry);
  openFile(inHome("no/such/folder/x.DAT"));
  ASSERT_EQ(fake.messageTitles(), QStringList({"Error"}));
  EXPECT_EQ(fake.messages[0].text, "An error has occurred. Error number 76 -- Path not found.  Try again, or notify author.");
  EXPECT_EQ(fake.messages[0].buttons(), mb::RetryCancel);
  EXPECT_FALSE(main->session().isOpen());
  EXPECT_EQ(main->windowTitle(), "Zentrova");
  EXPECT_TRUE(main->isVisible());
}

// Answering Cancel to the same error hides the main window.
TEST_F(FileMenu, RunTimeErrorCancelEndsTheProgram) {
  fake.answerMessage(MsgResult::Cancel);
  openFile(inHome("no/such/folder/x.DAT"));
  EXPECT_EQ(fake.messageTitles(), QStringList({"Error"}));
  EXPECT_FALSE(main->isVisible());
}

// An uninstaller's .DAT in the home folder is renamed to .DAK while a dialog is up and renamed
// back afterwards. This happens whether the dialog was answered or cancelled, and the file's
// content is unchanged.
TEST_F(FileMenu, UninstallerFileIsHiddenOnlyWhileTheDialogIsShown) {
  writeBytes(inHome("unins000.DAT"), "uninstaller data");
  bool hiddenDuringDialog = false;
  // A local platform that runs the check as the dialog opens, then answers as the fake would. The
  // window is built on this platform rather than on the fixture's.
  struct Watching : FakePlatform {
    std::function<void()> onDialog;
    QString openFileDialog(const FileDialogRequest& r) override {
      onDialog();
      return FakePlatform::openFileDialog(r);
    }
  } watching;
  watching.onDialog = [&] {
    hiddenDuringDialog = !QFileInfo::exists(inHome("unins000.DAT")) && QFileInfo::exists(inHome("unins000.DAK"));
  };
  frmLMaker w(watching);
  watching.answerFile(inHome("Friends.DAT"));
  w.ui->mnuFileOpen->trigger();
  EXPECT_TRUE(hiddenDuringDialog);
  EXPECT_TRUE(QFileInfo::exists(inHome("unins000.DAT")));
  EXPECT_FALSE(QFileInfo::exists(inHome("unins000.DAK")));

  hiddenDuringDialog = false;
  w.ui->mnuFileNew->trigger();  // cancelled
  EXPECT_TRUE(hiddenDuringDialog);
  EXPECT_EQ(fileBytes(inHome("unins000.DAT")), "uninstaller data");
}

// A .DAK already present when the main window closes is renamed back to .DAT, with its content
// unchanged.
TEST_F(FileMenu, UnloadPutsBackAnUninstallerFileLeftHidden) {
  writeBytes(inHome("unins000.DAK"), "uninstaller data");
  main->close();
  EXPECT_EQ(fileBytes(inHome("unins000.DAT")), "uninstaller data");
  EXPECT_FALSE(QFileInfo::exists(inHome("unins000.DAK")));
}

// Exit closes the file and removes its lock, then stores the outer frame geometry under Settings.
// The stored width is at least the 1000 given to resize because the frame is included.
TEST_F(FileMenu, ExitClosesTheFileAndWritesTheWindowPlacement) {
  openFile(inHome("Friends.DAT"));
  main->move(40, 50);
  main->resize(1000, 800);
  ui().cmdLMExit->click();
  EXPECT_FALSE(main->isVisible());
  EXPECT_FALSE(main->session().isOpen());
  EXPECT_FALSE(QFileInfo::exists(ContactFile::lockPathFor(inHome("Friends.DAT"))));
  QSettings settings("Zentrova", "Zentrova");
  settings.beginGroup("Settings");
  EXPECT_EQ(settings.value("MainLeft").toInt(), main->frameGeometry().x());
  EXPECT_EQ(settings.value("MainTop").toInt(), main->frameGeometry().y());
  EXPECT_EQ(settings.value("MainWidth").toInt(), main->frameGeometry().width());
  EXPECT_EQ(settings.value("MainHeight").toInt(), main->frameGeometry().height());
  EXPECT_GE(settings.value("MainWidth").toInt(), 1000);  // outer size, frame included
}

// When Exit runs while the window is minimized, the value written beforehand survives and no width
// is written.
TEST_F(FileMenu, MinimizedAtExitLeavesTheStoredPlacementAlone) {
  {
    QSettings before("Zentrova", "Zentrova");
    before.setValue("Settings/MainLeft", 7);
  }
  main->showMinimized();
  ui().mnuFileExit->trigger();
  QSettings settings("Zentrova", "Zentrova");
  EXPECT_EQ(settings.value("Settings/MainLeft").toInt(), 7);
  EXPECT_FALSE(settings.contains("Settings/MainWidth"));
}

// Exit also closes other top-level windows, not only the main one.
TEST_F(FileMenu, ExitClosesTheOtherWindows) {
  QWidget other;
  other.setWindowTitle("Contact Information");
  other.show();
  ui().mnuFileExit->trigger();
  EXPECT_FALSE(other.isVisible());
}

// A last record cut to 100 bytes draws "Incomplete contact". Answering Yes copies the whole file
// to Torn.DAT.bak, truncates the file to its one full 400-byte record and opens it.
TEST_F(FileMenu, AnIncompleteLastContactIsOfferedForRemovalAndTheFileOpens) {
  const QByteArray torn = recordBytes("Ann", "Lee") + recordBytes("Bob", "Ray").left(100);
  writeBytes(inHome("Torn.DAT"), torn);
  fake.answerMessage(MsgResult::Yes);
  openFile(inHome("Torn.DAT"));
  EXPECT_EQ(fake.messageTitles(), QStringList({"Incomplete contact"}));
  EXPECT_EQ(main->windowTitle(), "Zentrova  [Torn]");
  EXPECT_TRUE(contactCommandsEnabled(true));
  EXPECT_EQ(fileBytes(inHome("Torn.DAT.bak")), torn);
  EXPECT_EQ(fileBytes(inHome("Torn.DAT")), recordBytes("Ann", "Lee"));
}

// New adds .DAT to a bare name, and no file without the extension is made.
TEST_F(FileMenu, ANewNameWithoutExtensionGetsDat) {
  fake.answerFile(inHome("Friends"));
  ui().mnuFileNew->trigger();
  EXPECT_TRUE(QFileInfo::exists(inHome("Friends.DAT")));
  EXPECT_FALSE(QFileInfo::exists(inHome("Friends")));
  EXPECT_EQ(main->windowTitle(), "Zentrova  [Friends]");
  // A vCard file is made empty, to be changed as a contacts file is.
  fake.answerFile(inHome("Phone.vcf"));
  // A new .vcf file starts at zero bytes. Adding contacts works on it, but Import stays disabled.
  ui().mnuFileNew->trigger();
  EXPECT_EQ(QFileInfo(inHome("Phone.vcf")).size(), 0);
  EXPECT_TRUE(ui().mnuAdd->isEnabled());
  EXPECT_FALSE(ui().mnuImport->isEnabled());  // an import writes records
  // An existing file keeps its name, extension or not.
  writeBytes(inHome("Old"), recordBytes("Ann", "Lee"));
  // Open adds no extension, so an existing file named Old opens under its own name.
  fake.answerFile(inHome("Old"));
  ui().mnuFileOpen->trigger();
  EXPECT_EQ(ui().txtFileNam->text(), inHome("Old"));
}

// The first card has an escaped comma in its street and a city longer than the 16 bytes a record's
// City holds. The second card has no END:VCARD.
TEST_F(FileMenu, AVCardFileOpensToBeChangedWithEveryValueWhole) {
  writeBytes(inHome("Phone.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Featherstonehaugh;Ann;;;\r\n"
                                  "ADR:;;120 Riverside Boulevard\\, Apt 21F;Truth or Consequences;NM;87901;\r\n"
                                  "END:VCARD\r\nBEGIN:VCARD\r\nN:Cut;Off;;;\r\n");
  openFile(inHome("Phone.vcf"));
  // A card the file ends inside is named, not shown.
  ASSERT_FALSE(fake.messages.empty());
  EXPECT_EQ(fake.messages.front().title, "Cards not read");
  EXPECT_EQ(main->session().source().count(), 1);
  ASSERT_TRUE(main->session().isOpen());
  // The street comes back with the backslash escape removed, and the city comes back whole at its
  // full length.
  EXPECT_EQ(main->session().source().contact(1)[FStreet], "120 Riverside Boulevard, Apt 21F");
  EXPECT_EQ(main->session().source().contact(1)[City], "Truth or Consequences");
  for (QObject* o : {static_cast<QObject*>(ui().cmdFindContact), static_cast<QObject*>(ui().mnuViewAll),
                     static_cast<QObject*>(ui().mnuEdit), static_cast<QObject*>(ui().mnuExport),
                     static_cast<QObject*>(ui().cmdAddContact), static_cast<QObject*>(ui().mnuAdd),
                     static_cast<QObject*>(ui().mnuDelete)})
    EXPECT_TRUE(o->property("enabled").toBool()) << o->objectName().toStdString();
  // The read-only label stays hidden for a vCard file, and the file still begins with its original
  // text after opening.
  const auto* status = main->findChild<QLabel*>("lblReadOnly");
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->isHidden());
  EXPECT_EQ(fileBytes(inHome("Phone.vcf")).left(11), "BEGIN:VCARD");
  // Switching to a .DAT file keeps the label hidden and every contact command enabled.
  openFile(inHome("Good.DAT"));
  EXPECT_TRUE(status->isHidden());
  EXPECT_TRUE(contactCommandsEnabled(true));
}
