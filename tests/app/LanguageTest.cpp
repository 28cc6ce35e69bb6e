// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: which one the environment chooses, and the windows as
// they come up under each shipped translation (English when none applies).
#include "ui_frmLMaker.h"
#include "ui_frmSettings.h"
#include "app/QtPlatform.h"
#include "app/UiLanguage.h"
#include "app/frmSettings.h"
#include "cli/CommandLine.h"
#include "exchange/ContactImport.h"
#include "support/MainWindowFixture.h"

#include <QMessageBox>

#include <map>

namespace {

// One case for uiLanguage: the variables set, looked up by name, and the language expected, where
// an empty language means no translation, so English.
struct EnvCase {
  std::map<std::string, QByteArray> env;
  QString language;
};

// The cases show the expected order: LC_MESSAGES over LANG, LC_ALL over LC_MESSAGES, LANGUAGE over
// LANG. Territory, codeset and modifier are dropped, so "es_MX.UTF-8@euro" gives "es", and a
// language with no translation falls back to English.
TEST(UiLanguage, FirstVariableSetDecides) {
  const std::vector<EnvCase> cases = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_CA"}}, "fr"},
      {{{"LANG", "es_MX.UTF-8@euro"}}, "es"},
      {{{"LANG", "it_IT.UTF-8"}}, ""},                        // not shipped: English
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr"},
      {{{"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}}, "es"},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, ""},            // C wins over a later variable
      {{{"LANGUAGE", ""}, {"LANG", "de_DE"}}, "de"},          // empty counts as unset
      {{{"LANGUAGE", "it:es:de"}, {"LANG", "fr_FR"}}, "es"},  // first shipped of the list
      {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE"}}, ""},
  };
  for (const EnvCase& c : cases) {
    // Stands in for getenv: an unset name gives a null QByteArray, so uiLanguage is tested without
    // touching the process environment.
    const auto env = [&](const char* name) {
      const auto it = c.env.find(name);
      return it == c.env.end() ? QByteArray() : it->second;
    };
    // The failure names the case by its count of variables and the language it expected.
    EXPECT_EQ(uiLanguage(env), c.language) << c.env.size() << " variables, expected " << c.language.toStdString();
  }
}

// One row per shipped translation: the language code (empty for English) and the text each checked
// control or message should show in it.
struct WindowTexts {
  QString language, exitButton, fileMenu, settingsTitle, cancelButton, qtYes, noFileTitle, helpUsage;
};

class WindowsInLanguage : public MainWindowFixture, public ::testing::WithParamInterface<WindowTexts> {
 protected:
  // The translation is created before the fixture's own SetUp, so whatever that SetUp builds
  // already sees it.
  void SetUp() override {
    translation = std::make_unique<UiTranslation>(GetParam().language);
    MainWindowFixture::SetUp();
  }
  // The window is released before the translation, the reverse of how they were made, so it never
  // outlives the translation it was built under.
  void TearDown() override {
    main.reset();
    translation.reset();
    MainWindowFixture::TearDown();
  }
  std::unique_ptr<UiTranslation> translation;
};

TEST_P(WindowsInLanguage, ShowTheirTextsTranslated) {
  const WindowTexts& want = GetParam();
  // Only the English row, with nothing to load, expects loaded() to be false.
  EXPECT_EQ(translation->loaded(), !want.language.isEmpty());
  EXPECT_EQ(ui().cmdLMExit->text(), want.exitButton);
  EXPECT_EQ(ui().mnuFile->title(), want.fileMenu);
  ui().mnuSettings->trigger();
  // The Settings menu opens frmSettings as a direct child of the main window, which is where this
  // looks for it.
  auto* settings = main->findChild<frmSettings*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->windowTitle(), want.settingsTitle);
  EXPECT_EQ(settings->ui->cmdCancel->text(), want.cancelButton);
  // Cancel closes the settings window so that it does not stay open for the checks that follow.
  settings->ui->cmdCancel->click();
  // Qt's own standard buttons follow the same language.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), want.qtYes);
  // A message the lower layers hand over in English is shown translated.
  const auto box = buildMessageBox(kNoFileText, mb::OK + mb::Information, kNoFileTitle, main.get());
  EXPECT_EQ(box->windowTitle(), want.noFileTitle);
  // --help too, its command and option names untouched.
  QString help, errors;
  QTextStream out(&help), err(&errors);
  ASSERT_EQ(runCommand({"list-labels", "--help"}, out, err), 0);
  // QTextStream buffers its output, so without this flush the help string could still be empty
  // when it is read.
  out.flush();
  // Line index 2 is the translated usage heading. Line index 3 holds the command and its file
  // arguments, which stay the same in every language.
  EXPECT_EQ(help.section('\n', 2, 2).toStdString(), want.helpUsage.toStdString());
  EXPECT_TRUE(help.section('\n', 3, 3).startsWith("  zentrova list-labels FILE.DAT|CONTACTS.csv|CONTACTS.vcf"));
}

// Parameter names in test names must not be empty, so the English row, whose code is "", is named
// "English".
INSTANTIATE_TEST_SUITE_P(
    Shipped, WindowsInLanguage,
    ::testing::Values(WindowTexts{"", "E&xit", "&File", "Settings", "&Cancel", "&Yes", "No csv file selected", "Usage:"},
                      WindowTexts{"de", "&Beenden", "&Datei", "Einstellungen", "Abbre&chen", "&Ja", "Keine CSV-Datei gewählt", "Aufruf:"},
                      WindowTexts{"fr", "&Quitter", "&Fichier", "Paramètres", "A&nnuler", "&Oui", "Aucun fichier CSV choisi", "Utilisation :"},
                      WindowTexts{"es", "Sa&lir", "&Archivo", "Configuración", "&Cancelar", "&Sí", "Ningún archivo CSV elegido", "Uso:"}),
    [](const auto& info) { return info.param.language.isEmpty() ? std::string("English") : info.param.language.toStdString(); });

}  // namespace
