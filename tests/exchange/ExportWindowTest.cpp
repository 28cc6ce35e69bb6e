// SPDX-License-Identifier: GPL-3.0-or-later
// The Export Contacts window as the user meets it, opened from the main window.
#include "ui_frmLMaker.h"
#include "editing/ContactWindowFixture.h"
#include "exchange/frmLMExport.h"
#include "ui_frmLMExport.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

namespace {

class ExportWindow : public ContactWindowFixture {
 protected:
  // The export window is opened the way a user opens it, by triggering the main window's Export
  // menu item inside openWith; callers assert the returned pointer before they use it.
  frmLMExport* open() { return openWith<frmLMExport>([this] { main->ui->mnuExport->trigger(); }); }
  // Export files are looked for in the fixture's home folder, so "ZTVT_Friends.txt" is checked at
  // that folder's path joined with the name.
  QString exported(const QString& name) const { return QDir(home.path()).filePath(name); }
};

}  // namespace

TEST_F(ExportWindow, ChoosingAFormatAndCreatingWritesTheFileIntoTheZentrovaFolder) {
  openFile(contacts({{"Ann", "Lee"}, {"Bo", "Ray"}}));
  frmLMExport* w = open();
  ASSERT_TRUE(w);
  // The main window stays hidden while the export window is up, and it must be visible again after
  // Cancel at the end.
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(w->windowTitle(), "Export Contacts  [Friends]");
  // No format starts chosen, so Create stays disabled until one of the three options is clicked.
  for (QRadioButton* o : {w->ui->optExpCGCSV, w->ui->optExpCGTXT, w->ui->optExpCGVCF}) EXPECT_FALSE(o->isChecked());
  EXPECT_FALSE(w->ui->cmdExpCreate->isEnabled());
  EXPECT_EQ(w->ui->lblExport->text().count('\n'), 4);
  EXPECT_EQ(w->ui->optExpCGCSV->toolTip(),
            "Creates and stores a csv file of contacts, with file name of: ZTVC_filename.csv");
  EXPECT_EQ(w->ui->cmdExpCancel->toolTip(), "Return to main screen");
  EXPECT_EQ(w->ui->mnuETHelpAbout->text(), "About Zentrova");

  w->ui->optExpCGTXT->click();
  ASSERT_TRUE(w->ui->cmdExpCreate->isEnabled());
  w->ui->cmdExpCreate->click();
  ASSERT_EQ(fake.messageTitles(), QStringList{"Export file created"});
  EXPECT_TRUE(fake.messages[0].text.endsWith("This file is named ZTVT_Friends.txt"));
  // Two contacts give three CR LF line ends, which is one line more than the contacts.
  EXPECT_EQ(fileBytes(exported("ZTVT_Friends.txt")).count("\r\n"), 3);
  // After a successful create, focus moves to Cancel.
  EXPECT_EQ(QApplication::focusWidget(), w->ui->cmdExpCancel);

  w->ui->optExpCGVCF->click();
  // The window stays open after a create, so a second format can be written from the same window.
  w->ui->cmdExpCreate->click();  // another export may follow
  EXPECT_EQ(fileBytes(exported("ZTVV_Friends.vcf")).count("BEGIN:VCARD"), 2);
  EXPECT_FALSE(w->ui->chkExpCodePage->isEnabled());  // the .csv file's choice alone
  w->ui->optExpCGCSV->click();
  // The export name is a format prefix plus the contact file's name, so the csv file follows the
  // txt and vcf ones.
  w->ui->chkExpCodePage->click();
  w->ui->cmdExpCreate->click();
  EXPECT_TRUE(fileBytes(exported("ZTVC_Friends.csv")).startsWith("First Name,MI"));  // no UTF-8 mark

  w->ui->cmdExpCancel->click();
  // settle() lets the window's close finish before the test checks that it is gone.
  settle();
  EXPECT_FALSE(window<frmLMExport>());
  EXPECT_TRUE(main->isVisible());
}

TEST_F(ExportWindow, AnEmptyFileIsSaidAndAFolderThatCannotTakeTheFileShowsTheErrorBox) {
  openFile();
  frmLMExport* w = open();
  w->ui->optExpCGCSV->click();
  w->ui->cmdExpCreate->click();
  ASSERT_EQ(fake.messageTitles(), QStringList{"Export file not created"});
  EXPECT_EQ(fake.messages[0].text, "Export file could not be created.  There were no contacts on file.");
  EXPECT_EQ(fake.messages[0].flags, mb::OK + mb::Information);
  // When there are no contacts, no file of any kind is left in the home folder.
  EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files).isEmpty());

  // A folder in the way of the file: the run-time error box; Retry keeps the window.
  main->session().append(ContactRecord::fromFields(person("Ann", "Lee"), true));
  // A folder with the export's own name blocks the write and raises the run-time error box.
  QDir(home.path()).mkdir("ZTVC_Friends.csv");
  // The next message box is answered Retry, and the window must then stay open.
  fake.answerMessage(MsgResult::Retry);
  w->ui->cmdExpCreate->click();
  ASSERT_EQ(fake.messageTitles().back(), "Error");
  EXPECT_TRUE(fake.messages.back().text.endsWith(".  Try again, or notify author."));
  EXPECT_EQ(fake.messages.back().flags, mb::RetryCancel);
  EXPECT_TRUE(w->isVisible());

  // A link in the way that leads to the open contact file: refused, naming both.
  QDir(home.path()).rmdir("ZTVC_Friends.csv");
  const QString data = main->session().file()->path();
  const QByteArray contacts = fileBytes(data);
  // This makes the export name a link to the contact data file. The export must refuse it rather
  // than overwrite the contacts through it.
  ASSERT_TRUE(QFile::link(data, exported("ZTVC_Friends.csv")));
  w->ui->cmdExpCreate->click();
  EXPECT_TRUE(fake.messages.back().text.contains(exported("ZTVC_Friends.csv") +
                                                 " could not be written: it is the same file as the input " + data));
  // The data file keeps its bytes, and the link is left in place.
  EXPECT_EQ(fileBytes(data), contacts);
  EXPECT_TRUE(QFileInfo(exported("ZTVC_Friends.csv")).isSymLink());
}
