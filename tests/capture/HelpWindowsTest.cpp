// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows' look-up buttons, Help menus, "?" and Edit menus do.
#include "ui_frmLMaker.h"
#include "capture/frmLMAbout.h"
#include "capture/ShippedDocuments.h"
#include "editing/ContactWindowFixture.h"
#include "editing/frmEdDelViewContact.h"
#include "editing/frmNewContact.h"
#include "ui_frmEdDelViewContact.h"
#include "ui_frmLMAbout.h"
#include "ui_frmNewContact.h"
#include "exchange/frmLMExport.h"
#include "exchange/frmLMImport.h"
#include "list/frmViewAll.h"
#include "ui_frmLMExport.h"
#include "ui_frmLMImport.h"
#include "ui_frmViewAll.h"
#include "support/ProjectVersion.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

namespace {

class HelpWindows : public ContactWindowFixture {
 protected:
  // The settings path is redirected before the base SetUp builds the main window, so every
  // native-format, user-scope QSettings, such as the one written in the first test, lands in the
  // fixture's temporary folder.
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    ContactWindowFixture::SetUp();
  }
  // Opens a contact file, presses Add Contact and activates the new window; it returns null when
  // no window opened, so callers assert on the result.
  frmNewContact* addContact() {
    openFile();
    main->ui->cmdAddContact->click();
    frmNewContact* w = window<frmNewContact>();
    if (w) activate(w);
    return w;
  }
  frmLMAbout* about() { return window<frmLMAbout>(); }

  // Lives as long as the fixture, so the redirected settings folder lasts until the test ends.
  QTemporaryDir settingsDir;
};

}  // namespace

TEST_F(HelpWindows, MainWindowOpensLookUpsDocumentsAndAbout) {
  QSettings("Zentrova", "Zentrova").setValue("Settings/PeopleFinderAddress", "https://people.example.org/");
  main->ui->cmdPeopleFind->click();
  // The zip finder has no stored address, so its built-in default is opened after the stored
  // people finder address.
  main->ui->cmdZipFinder->click();
  EXPECT_EQ(fake.shellOpened,
            (QStringList{"https://people.example.org/", "https://tools.usps.com/zip-code-lookup.htm?byaddress"}));

  // The documents the build made, found from the build tree.
  fake.shellOpened.clear();
  main->ui->mnuStates->trigger();
  main->ui->mnuManual->trigger();
  // The test program runs from the build tree, so the documents are looked up from its own folder.
  const QString dir = QCoreApplication::applicationDirPath();
  EXPECT_EQ(fake.shellOpened, (QStringList{capture::shippedDocument(capture::kStateSheet, dir),
                                           capture::shippedDocument(capture::kUserManual, dir)}));
  // If a document were missing, its expected path would be an empty string; this rules that out.
  EXPECT_FALSE(fake.shellOpened.contains(""));
  EXPECT_EQ(main->ui->mnuManual->shortcut(), QKeySequence(QKeySequence::HelpContents));

  main->ui->mnuAbout->trigger();
  frmLMAbout* w = about();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(w->windowTitle(), "About Zentrova");
  EXPECT_EQ(w->ui->lblTitle->text(), "Zentrova");
  ASSERT_FALSE(projectVersion().isEmpty());
  EXPECT_EQ(w->ui->lblVersion->text(), "Version " + projectVersion());
  EXPECT_EQ(w->ui->lblLicence->text(), "Licence: GPL-3.0-or-later");
  EXPECT_EQ(w->ui->cmdSysInfo->text(), "&System Info...");

  // Points the About window's search at the fixture's home folder, so pressing System Info reaches
  // the unavailable message.
  w->systemInfoSearchPaths = {home.path()};  // holds no system-information program
  w->ui->cmdSysInfo->click();
  EXPECT_EQ(fake.messages.at(0).text, "System Information Is Unavailable At This Time");
  // A second trigger brings the open About window forward instead of making another one.
  main->ui->mnuAbout->trigger();  // the one About window comes forward
  EXPECT_EQ(main->findChildren<frmLMAbout*>().size(), 1);
  w->ui->cmdOK->click();
  // Deferred deletes are run so the closed About window is gone before it is looked for.
  settle();
  EXPECT_FALSE(about());
  EXPECT_TRUE(main->isVisible());
}

TEST_F(HelpWindows, AddContactQuestionMarkOpensTheStateSheetAndGoesToTheStateField) {
  frmNewContact* w = addContact();
  ASSERT_TRUE(w);
  w->ui->cmdZipFinder->click();
  // The "?" button beside the state field opens the state sheet and then moves focus to that
  // field.
  w->fields().stateButton()->click();
  EXPECT_EQ(fake.shellOpened,
            (QStringList{"https://tools.usps.com/zip-code-lookup.htm?byaddress",
                         capture::shippedDocument(capture::kStateSheet, QCoreApplication::applicationDirPath())}));
  EXPECT_EQ(QApplication::focusWidget(), w->fields().at(State));

  // About opened from Add Contact leaves the Add Contact window shown.
  w->ui->mnuNewAbout->trigger();
  ASSERT_TRUE(about());
  EXPECT_TRUE(w->isVisible());
  about()->close();
}

TEST_F(HelpWindows, ContactInformationOffersTheSameServices) {
  openFile(contacts({{"Ann", "Lee"}}));
  main->ui->cmdFindContact->click();
  auto* w = window<frmEdDelViewContact>();
  ASSERT_TRUE(w);
  activate(w);
  w->ui->cboFindContact->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, so the selection handler is called by hand to load
  // the contact.
  w->cboFindContact_Click(0);
  w->ui->cmdPeopleFind->click();
  w->fields().stateButton()->click();
  // With no stored setting, the people finder's default address comes first, followed by the state
  // sheet.
  EXPECT_EQ(fake.shellOpened.size(), 2);
  EXPECT_EQ(fake.shellOpened.value(0), "https://www.whitepages.com/");
  EXPECT_EQ(QApplication::focusWidget(), w->fields().at(State));

  w->fields().at(LName)->setFocus();
  w->fields().at(LName)->selectAll();
  // The Edit menu's items are brought up to date when the menu is about to show, so the signal is
  // sent before Copy is triggered.
  emit w->ui->mnuEDVEdit->aboutToShow();
  w->ui->mnuEDVEditCopy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "Lee");
  w->ui->mnuEDVAbout->trigger();
  ASSERT_TRUE(about());
  about()->close();
}

TEST_F(HelpWindows, EditMenuGreysCutAndCopyWithoutASelectionAndWorksThroughTheClipboard) {
  frmNewContact* w = addContact();
  ASSERT_TRUE(w);
  const Ui::frmNewContact& ui = *w->ui;
  QLineEdit* city = w->fields().at(City);
  // Emits the signal that refreshes Cut, Copy and Paste, as opening the menu would.
  auto open = [&] { emit ui.mnuNewEdit->aboutToShow(); };
  auto states = [&] {
    return QList<bool>{ui.mnuNewEditCut->isEnabled(), ui.mnuNewEditCopy->isEnabled(), ui.mnuNewEditPaste->isEnabled()};
  };

  city->setText("Springfield");
  city->setFocus();
  city->deselect();
  open();
  // With the caret in a field but nothing selected, only Paste is available.
  EXPECT_EQ(states(), (QList<bool>{false, false, true}));

  // Selects the first six characters, "Spring", so Cut leaves "field".
  city->setSelection(0, 6);
  open();
  EXPECT_EQ(states(), (QList<bool>{true, true, true}));
  ui.mnuNewEditCut->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "Spring");
  EXPECT_EQ(city->text(), "field");

  QLineEdit* street = w->fields().at(FStreet);
  street->setFocus();
  // Paste goes to the field with focus, the empty street field, not the city field the text came
  // from.
  ui.mnuNewEditPaste->trigger();
  EXPECT_EQ(street->text(), "Spring");
  street->setSelection(0, 3);
  ui.mnuNewEditCopy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "Spr");
  EXPECT_EQ(street->text(), "Spring");

  w->ui->cmdSave->setFocus();  // a button: Cut and Copy available, and they change nothing
  open();
  EXPECT_EQ(states(), (QList<bool>{true, true, true}));
  ui.mnuNewEditCut->trigger();
  // The clipboard still holds "Spr", so Cut with a button focused copied nothing.
  EXPECT_EQ(QApplication::clipboard()->text(), "Spr");
}

TEST_F(HelpWindows, ListImportAndExportWindowsOpenTheManualAndAbout) {
  openFile(contacts({{"Ann", "Lee"}}));
  const QString manual = capture::shippedDocument(capture::kUserManual, QCoreApplication::applicationDirPath());
  main->ui->mnuViewAll->trigger();
  auto* list = window<frmViewAll>();
  ASSERT_TRUE(list);
  list->ui->mnuVAManual->trigger();
  list->ui->mnuVAAbout->trigger();
  EXPECT_TRUE(about());
  list->close();
  // Each window is closed and its deletion run before the next opens, so window<> finds only the
  // one wanted.
  settle();
  main->ui->mnuImport->trigger();
  auto* import = window<frmLMImport>();
  ASSERT_TRUE(import);
  import->ui->mnuITHelpUM->trigger();
  import->close();
  settle();
  main->ui->mnuExport->trigger();
  auto* exporter = window<frmLMExport>();
  ASSERT_TRUE(exporter);
  exporter->ui->mnuETHelpUM->trigger();
  // One opening of the manual from each of the three windows, all resolved to the same path.
  EXPECT_EQ(fake.shellOpened, (QStringList{manual, manual, manual}));
}
