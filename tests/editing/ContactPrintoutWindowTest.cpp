// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frmLMaker.h"
#include "ContactWindowFixture.h"
#include "editing/frmEdDelViewContact.h"
#include "ui_frmEdDelViewContact.h"

namespace {

// Helpers that open the Find Contact window on a listed entry and that load a file holding one
// contact with a full address.
class ContactPrintout : public ContactWindowFixture {
 protected:
  // Clicks Find Contact and activates the window it creates. It then selects the entry that
  // findText returns (-1 when the entry is absent) and calls the click handler with that same
  // index, so the fields load as they do when the user picks the entry.
  frmEdDelViewContact* openOn(const QString& entry) {
    main->ui->cmdFindContact->click();
    frmEdDelViewContact* w = window<frmEdDelViewContact>();
    activate(w);
    const int index = w->ui->cboFindContact->findText(entry);
    w->ui->cboFindContact->setCurrentIndex(index);
    w->cboFindContact_Click(index);
    return w;
  }
  void openSpringfield() {
    ContactFields f = person("John", "Smith");
    f[FStreet] = "12 Oak St";
    f[City] = "Springfield";
    f[State] = "IL";
    f[Zip] = "62701";
    // The file holds exactly one record with every address part set. It is built through
    // ContactRecord::fromFields, the same way the program writes records.
    openFile(ContactRecord::fromFields(f, true).bytes());
  }
};

}  // namespace

TEST_F(ContactPrintout, PrintLabelFillsTheMainWindowAndOnlyHidesTheWindow) {
  openSpringfield();
  main->ui->txtLMLine4->setText("old line");
  main->ui->txtLMLeftPad->setText("7");
  frmEdDelViewContact* w = openOn("John Smith");
  w->ui->cmdPrintLabel->click();
  // settle runs any posted deletion, so finding the same window afterwards shows it was hidden
  // rather than closed.
  settle();
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->ui->txtLMLine1->text(), "John Smith");
  EXPECT_EQ(main->ui->txtLMLine2->text(), "12 Oak St");
  EXPECT_EQ(main->ui->txtLMline3->text(), "Springfield, IL  62701");
  EXPECT_EQ(main->ui->txtLMLine4->text(), "");
  EXPECT_EQ(main->ui->txtLMLine5->text(), "");
  EXPECT_EQ(main->ui->txtLMLeftPad->text(), "7");  // nothing else of the main window changes
  EXPECT_TRUE(main->ui->chkBold->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), main->ui->txtLMLine1);

  // Hidden, not unloaded: Find Contact brings it back as it was.
  ASSERT_EQ(window<frmEdDelViewContact>(), w);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(main->session().currentRecord(), 1);
  main->ui->cmdFindContact->click();
  EXPECT_EQ(window<frmEdDelViewContact>(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->fields().at(FName)->text(), "John");
  EXPECT_TRUE(w->ui->cmdSave->isEnabled());
}

TEST_F(ContactPrintout, PrintLabelTakesUnsavedEdits) {
  openSpringfield();
  frmEdDelViewContact* w = openOn("John Smith");
  w->fields().at(SStreet)->setText("Apt 4");
  w->ui->cmdPrintLabel->click();
  EXPECT_EQ(main->ui->txtLMline3->text(), "Apt 4");
  EXPECT_EQ(main->ui->txtLMLine4->text(), "Springfield, IL  62701");
}

// Once another file replaces the first, Find Contact shows a window for the new file with nothing
// loaded and Save disabled, not the hidden window as it was.
TEST_F(ContactPrintout, AHiddenWindowOfAnotherFileIsNotBroughtBack) {
  openSpringfield();
  frmEdDelViewContact* w = openOn("John Smith");
  w->ui->cmdPrintLabel->click();
  // Another file is opened in its place.
  path = dir.filePath("Other.DAT");
  openFile(recordBytes("Ann", "Lee"));
  main->ui->cmdFindContact->click();
  settle();
  frmEdDelViewContact* again = window<frmEdDelViewContact>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ui->cboFindContact->itemText(0), "Ann Lee");
  EXPECT_EQ(again->fields().at(FName)->text(), "");
  EXPECT_FALSE(again->ui->cmdSave->isEnabled());
  EXPECT_EQ(main->session().currentRecord(), 0);
}

// File > Print prints the detail page from the boxes on screen, with the unsaved note trimmed. Two
// copies become two pages of one document, dated today in the system's short format.
TEST_F(ContactPrintout, FilePrintPrintsTheDetailPageOfTheFieldsOnScreen) {
  openSpringfield();
  frmEdDelViewContact* w = openOn("John Smith");
  w->fields().at(Notes)->setText("  unsaved note ");
  fake.answerPrint(2);
  w->ui->mnuEDVPrint->trigger();
  const RecordingSurface& s = fake.surface;
  ASSERT_EQ(s.documents().size(), 1u) << s.dump().toStdString();
  ASSERT_EQ(s.documents()[0].pages.size(), 2u);
  // The two spaces between the names come from the empty middle initial keeping the spaces around
  // it.
  EXPECT_EQ(s.textAt(0, 0, 15, 8), "John  Smith");
  EXPECT_EQ(s.textAt(0, 0, 19, 8), "Springfield, IL  62701");
  EXPECT_EQ(s.textAt(0, 1, 35, 16), "unsaved note");
  EXPECT_EQ(s.textAt(0, 0, 10, 51), QLocale::system().toString(fake.todayDate, QLocale::ShortFormat));
  EXPECT_TRUE(fake.messages.empty());
}

// With selection chosen in the dialog, only the selected text prints: three characters from index
// 3 of the street, after an empty first line.
TEST_F(ContactPrintout, SelectionPrintsTheSelectedTextOfTheFocusedBox) {
  openSpringfield();
  frmEdDelViewContact* w = openOn("John Smith");
  QLineEdit* street = w->fields().at(FStreet);
  street->setFocus();
  street->setSelection(3, 3);
  fake.answerPrint(1, true);
  w->ui->mnuEDVPrint->trigger();
  EXPECT_EQ(fake.surface.pageText(0, 0), (QStringList{"", "Oak"}));
}

TEST_F(ContactPrintout, CancelledPrintDialogPrintsNothing) {
  openSpringfield();
  frmEdDelViewContact* w = openOn("John Smith");
  fake.cancelPrint();
  w->ui->mnuEDVPrint->trigger();
  EXPECT_TRUE(fake.surface.documents().empty());
  EXPECT_TRUE(fake.messages.empty());
}

// Preview draws the same page on the preview surface and sends nothing to the printer surface.
TEST_F(ContactPrintout, PrintPreviewShowsTheDetailPage) {
  openSpringfield();
  frmEdDelViewContact* w = openOn("John Smith");
  w->ui->mnuEDVPrintPreview->trigger();
  EXPECT_EQ(fake.previews, 1);
  EXPECT_EQ(fake.previewSurface.textAt(0, 0, 4, 22), "Zentrova");
  EXPECT_EQ(fake.previewSurface.textAt(0, 0, 15, 8), "John  Smith");
  EXPECT_TRUE(fake.surface.documents().empty());
}

// Closing the main window also deletes the hidden contact window and closes the session, which
// resets the current record to 0.
TEST_F(ContactPrintout, ClosingTheMainWindowUnloadsTheHiddenWindow) {
  openSpringfield();
  frmEdDelViewContact* w = openOn("John Smith");
  w->ui->cmdPrintLabel->click();
  main->close();
  settle();
  EXPECT_FALSE(window<frmEdDelViewContact>());
  EXPECT_FALSE(main->isVisible());
  EXPECT_FALSE(main->session().isOpen());
  EXPECT_EQ(main->session().currentRecord(), 0);
}
