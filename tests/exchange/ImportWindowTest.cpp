// SPDX-License-Identifier: GPL-3.0-or-later
// The Import Contacts window as the user meets it, opened from the main window.
#include "ui_frmLMaker.h"
#include "editing/ContactWindowFixture.h"
#include "exchange/ContactImport.h"
#include "exchange/frmLMImport.h"
#include "ui_frmLMImport.h"

namespace {

// The import window is opened from the main window's Import menu. Import files are written into
// the fixture's folder, and choosing a file is scripted through the fake file dialog.
class ImportWindow : public ContactWindowFixture {
 protected:
  frmLMImport* open() { return openWith<frmLMImport>([this] { main->ui->mnuImport->trigger(); }); }
  // The full path is returned because that is the answer the fake file dialog hands back to the
  // window.
  QString csv(const QString& name, const QByteArray& bytes) {
    writeBytes(dir.filePath(name), bytes);
    return dir.filePath(name);
  }
  // The queued answer is what the Open dialog returns when the button is clicked. An empty path
  // stands for a cancelled dialog.
  static void choose(frmLMImport* w, FakePlatform& fake, const QString& path) {
    fake.answerFile(path);
    w->ui->cmdCsvOpen->click();
  }
  // This is the program's own export header with a CR LF end, so the lines that follow are read as
  // its layout.
  const QByteArray header =
      "First Name,MI,Last Name,Street1,Street2,City,State,Zip,Country,Home Phone,Cell Phone,Work Phone,Email,"
      "Birthdate,Category,Notes\r\n";
};

}  // namespace

TEST_F(ImportWindow, ChoosingAFileAndImportingItAppendsTheNewContacts) {
  openFile(contacts({{"Ann", "Lee"}}));
  frmLMImport* w = open();
  ASSERT_TRUE(w);
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(w->windowTitle(), "Import Contacts  [Friends]");
  EXPECT_FALSE(w->ui->txtImpFilename->isVisible());
  EXPECT_FALSE(w->ui->txtImpReport->isVisible());
  EXPECT_FALSE(w->ui->cmdStartImport->isEnabled());
  EXPECT_TRUE(w->ui->lblImpHdr->text().startsWith("First, download contacts (as a csv file)"));
  EXPECT_EQ(w->ui->mnuITHelpAbout->text(), "About Zentrova");
  EXPECT_EQ(w->ui->mnuITFile->title(), "&File");

  // The slot is called directly because the Start button is still disabled, and click() on a
  // disabled button does nothing.
  w->cmdStartImport_Click();  // no file chosen yet
  EXPECT_EQ(fake.events, (QStringList{"beep", "message:No csv file selected"}));
  EXPECT_EQ(fake.messages.back().flags, mb::OK + mb::Information);

  // Earlier dialogs are cleared, so the count below covers only this choice.
  fake.fileDialogs.clear();
  choose(w, fake, "");  // cancelled: nothing changes
  ASSERT_EQ(fake.fileDialogs.size(), 1u);
  EXPECT_EQ(fake.fileDialogs[0].title, "Open");
  EXPECT_EQ(fake.fileDialogs[0].filter, kImportFilter);
  EXPECT_FALSE(w->ui->cmdStartImport->isEnabled());

  // The first data line repeats the Ann Lee already on file, so only Bo Ray is counted as
  // imported. The duplicate is then named in the report.
  choose(w, fake, csv("contacts.csv", header + "Ann,,Lee,,,,,,,,,,,,,\r\nBo,,Ray,,,,,,,,,,,,,\r\n"));
  EXPECT_EQ(w->ui->txtImpFilename->text(), "contacts.csv");
  EXPECT_TRUE(w->ui->txtImpFilename->isVisible());
  ASSERT_TRUE(w->ui->cmdStartImport->isEnabled());
  fake.messages.clear();
  w->ui->cmdStartImport->click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].title, "Import completed");
  EXPECT_TRUE(fake.messages[0].text.startsWith("D O N E !  1 contacts successfully imported."));
  EXPECT_EQ(fake.messages[0].flags, mb::OK);
  EXPECT_EQ(bytes().size(), 800);
  // One import run shows a single progress display.
  EXPECT_EQ(fake.progresses.size(), 1u);
  EXPECT_TRUE(fake.messages[0].text.contains("Lines skipped as duplicates: 1\n  line 2: Ann Lee, like Ann Lee"));
  EXPECT_TRUE(w->ui->txtImpReport->isVisible());
  // The report box ends with the same text as the completion message.
  EXPECT_TRUE(w->ui->txtImpReport->toPlainText().endsWith(fake.messages[0].text));
  // After a finished import, Start is disabled and focus moves to Cancel.
  EXPECT_FALSE(w->ui->cmdStartImport->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), w->ui->cmdImpCancel);

  w->ui->cmdImpCancel->click();
  settle();
  EXPECT_FALSE(window<frmLMImport>());
  EXPECT_TRUE(main->isVisible());
}

TEST_F(ImportWindow, HeadersItCannotReadEndQuietlyOrWithTheNotCompatibleMessage) {
  openFile();
  frmLMImport* w = open();
  // A header that matches no layout ends without any message, and Start stays enabled.
  choose(w, fake, csv("other.csv", "Company,Phone\r\nAcme,555-1234\r\n"));
  w->ui->cmdStartImport->click();
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_TRUE(w->ui->cmdStartImport->isEnabled());  // may be pressed again
  // "Company Name" is refused with the not-compatible message instead. Start is then disabled and
  // no record is written.
  choose(w, fake, csv("names.csv", "Company Name,Phone\r\nAcme,555-1234\r\n"));
  w->ui->cmdStartImport->click();
  ASSERT_EQ(fake.messageTitles(), QStringList{"No contacts imported"});
  EXPECT_EQ(fake.messages[0].text, "CSV file not compatible with import function.");
  EXPECT_FALSE(w->ui->cmdStartImport->isEnabled());
  EXPECT_EQ(bytes().size(), 0);
}

TEST_F(ImportWindow, RunTimeErrorsOfferRetryToStayAndCancelToLeave) {
  openFile();
  frmLMImport* w = open();
  fake.answerMessage(MsgResult::Retry);
  // Choosing a missing file raises error 53 in a Retry/Cancel box. Retry keeps the window open.
  choose(w, fake, dir.filePath("missing.csv"));
  ASSERT_EQ(fake.messageTitles(), QStringList{"Error"});
  EXPECT_EQ(fake.messages[0].text,
            "An error has occurred. Error number 53 -- File not found.  Try again, or notify Zentrova.");
  EXPECT_EQ(fake.messages[0].flags, mb::RetryCancel);
  EXPECT_TRUE(w->isVisible());
  // When the same error comes up again and is answered Cancel, the window closes and the main
  // window comes back.
  fake.answerMessage(MsgResult::Cancel);
  w->ui->cmdStartImport->click();
  settle();
  EXPECT_FALSE(window<frmLMImport>());
  EXPECT_TRUE(main->isVisible());
}

TEST_F(ImportWindow, FileExitClosesTheContactFileAndTheWindow) {
  openFile(contacts({{"Ann", "Lee"}}));
  frmLMImport* w = open();
  // File > Exit closes the contact session together with the window.
  w->ui->mnuITFileExit->trigger();
  settle();
  EXPECT_FALSE(window<frmLMImport>());
  EXPECT_FALSE(main->session().isOpen());
  EXPECT_FALSE(main->isVisible());  // the program ends without showing it again
}
