// SPDX-License-Identifier: GPL-3.0-or-later
// File > Settings: the home country shown as it stands, kept only when the user presses OK,
// and what it changes: a letter to the old home country now carries its country line; each
// printer's alignment, kept per printer on OK, in either unit, and the alignment sheet.
#include "ui_frmLMaker.h"
#include "ui_frmSettings.h"
#include "app/frmSettings.h"
#include "contacts/Countries.h"
#include "contacts/HomeCountry.h"
#include "core/Settings.h"
#include "editing/LabelHandOver.h"
#include "printing/AlignmentSheet.h"
#include "printing/PrinterAlignment.h"
#include "support/MainWindowFixture.h"

#include <QLocale>

namespace {

class SettingsWindow : public MainWindowFixture {
 protected:
  frmSettings* open() {
    ui().mnuSettings->trigger();
    return main->findChild<frmSettings*>(QString(), Qt::FindDirectChildrenOnly);
  }
  static void choose(frmSettings* w, const QString& country) {
    w->ui->cboHomeCountry->setCurrentIndex(w->ui->cboHomeCountry->findText(country));
  }
  static void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

TEST_F(SettingsWindow, HomeCountryIsKeptOnOkOnly) {
  frmSettings* w = open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Settings");
  EXPECT_TRUE(main->isVisible());  // the main window stays as it is
  // Every country of the table, by name; before any choice the locale's territory.
  EXPECT_EQ(w->ui->cboHomeCountry->count(), int(postal::allCountries().size()));
  EXPECT_EQ(w->ui->cboHomeCountry->currentData().toString(), postal::defaultHomeCountry(QLocale::system()));
  EXPECT_EQ(w->ui->cboHomeCountry->itemText(0), "Afghanistan");
  EXPECT_EQ(w->focusWidget(), w->ui->cboHomeCountry);

  choose(w, "Germany");
  w->ui->cmdCancel->click();
  settle();
  EXPECT_EQ(Settings().get(setting::kHomeCountry), "");

  w = open();
  EXPECT_EQ(w->ui->cboHomeCountry->currentData().toString(), postal::defaultHomeCountry(QLocale::system()));
  choose(w, "United Kingdom");
  EXPECT_EQ(open(), w);  // one at a time, the choice still on screen
  EXPECT_EQ(w->ui->cboHomeCountry->currentText(), "United Kingdom");
  w->ui->cmdOK->click();
  settle();
  EXPECT_FALSE(main->findChild<frmSettings*>());
  EXPECT_EQ(Settings().get(setting::kHomeCountry), "GB");
  EXPECT_EQ(postal::savedHomeCountry(), "GB");

  w = open();
  EXPECT_EQ(w->ui->cboHomeCountry->currentText(), "United Kingdom");
  w->close();
  settle();

  // From Britain, a US address with no country is a British one; "USA" gets its line.
  ContactFields f;
  f[FName] = "John";
  f[LName] = "Smith";
  f[FStreet] = "12 Oak St";
  f[City] = "Springfield";
  f[State] = "IL";
  f[Zip] = "62701";
  f[Country] = "USA";
  EXPECT_EQ(labelHandOverFor(f, postal::savedHomeCountry()).lines,
            (std::array<QString, 5>{"John Smith", "12 Oak St", "SPRINGFIELD, IL 62701", "UNITED STATES", ""}));
}

TEST_F(SettingsWindow, EachPrintersAlignmentIsKeptOnOkAndItsSheetPrintsToIt) {
  // Without a printer there is nothing to align.
  frmSettings* w = open();
  EXPECT_FALSE(w->ui->txtOffsetX->isEnabled());
  EXPECT_FALSE(w->ui->cmdAlignmentSheet->isEnabled());
  w->close();
  settle();

  fake.printers = {"Office", "Labels"};
  saveAlignment("Labels", {-2, 0, 0, 0});
  w = open();
  EXPECT_TRUE(w->ui->cmdAlignmentSheet->isEnabled());
  EXPECT_EQ(w->ui->lblAlignmentHelp->text(), kAlignmentSheetHelp);
  EXPECT_EQ(w->ui->cboPrinter->currentText(), "Office");
  EXPECT_EQ(w->ui->txtOffsetX->text(), "0.0 mm");
  w->ui->txtOffsetX->setValue(1.5);
  w->ui->txtOffsetY->setValue(-0.7);
  w->ui->txtScaleX->setValue(0.25);
  w->ui->txtOffsetX->setValue(12);  // at most 10 mm
  EXPECT_EQ(w->ui->txtOffsetX->text(), "10.0 mm");
  w->ui->txtOffsetX->setValue(1.5);
  w->ui->cboPrinter->setCurrentText("Labels");
  EXPECT_EQ(w->ui->txtOffsetX->text(), "-2.0 mm");
  w->ui->optInches->click();
  EXPECT_EQ(w->ui->txtOffsetX->text(), "-0.079 in");
  w->ui->txtOffsetY->setValue(0.02);
  w->ui->cboPrinter->setCurrentText("Office");
  EXPECT_EQ(w->ui->txtOffsetX->text(), "0.059 in");  // the edit of each printer stays
  EXPECT_EQ(savedAlignment("Office"), PrinterAlignment{});  // nothing kept before OK

  // The sheet goes to the printer chosen, with what is shown, which it keeps.
  w->ui->cmdAlignmentSheet->click();
  EXPECT_EQ(fake.events.filter("printer:"), QStringList{"printer:Office"});
  ASSERT_EQ(fake.surface.documents().size(), 1u);
  EXPECT_TRUE(fake.surface.pageText(0, 0).join('\n').contains("Office, Avery 5160 labels, moved 1.5 mm right, 0.7 mm up"))
      << fake.surface.dump().toStdString();
  EXPECT_EQ(savedAlignment("Office"), (PrinterAlignment{1.5, -0.7, 0.25, 0}));

  w->ui->cmdOK->click();
  settle();
  EXPECT_EQ(savedAlignment("Labels"), (PrinterAlignment{-2, 0.5, 0, 0}));
  w = open();
  EXPECT_TRUE(w->ui->optInches->isChecked());
  EXPECT_EQ(w->ui->txtOffsetY->text(), "-0.028 in");
  w->close();
  settle();
}
