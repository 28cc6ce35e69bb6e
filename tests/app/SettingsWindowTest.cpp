// SPDX-License-Identifier: GPL-3.0-or-later
// File > Settings: the home country shown as it stands, kept only when the user presses OK,
// and what it changes: a letter to the old home country now carries its country line.
#include "ui_frmLMaker.h"
#include "ui_frmSettings.h"
#include "app/frmSettings.h"
#include "contacts/Countries.h"
#include "contacts/HomeCountry.h"
#include "core/Settings.h"
#include "editing/LabelHandOver.h"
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
