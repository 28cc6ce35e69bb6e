// SPDX-License-Identifier: GPL-3.0-or-later
// The first sheet and paper come from the locale's territory; a sheet once chosen stands.
#include "printing/LabelSheet.h"
#include "printing/SheetCatalogue.h"
#include "support/ScopedLocale.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(LocalPaper, FirstSheetFollowsTheTerritoryUntilTheUserChoosesOne) {
  struct Case {
    const char* locale;
    const char* sheet;
    const char* paper;
  };
  const Case cases[] = {
      {"en_US", "5160", "Letter"}, {"de_DE", "L7160", "A4"},    {"en_GB", "L7160", "A4"},
      {"C", "5160", "Letter"},     {"es_MX", "5160", "Letter"}, {"fr_CA", "5160", "Letter"},
      {"en_AU", "L7160", "A4"},
  };
  QTemporaryDir settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.filePath(c.locale));
    const ScopedLocale locale(c.locale);
    EXPECT_EQ(savedLabelSheet().name, c.sheet);
    EXPECT_EQ(savedLabelSheet().paperName(), c.paper);

    // The user's choice wins over the territory, on either paper.
    const QString chosen = QString::fromLatin1(c.sheet) == "5160" ? "L7163" : "5163";
    saveLabelSheet(chosen);
    EXPECT_EQ(savedLabelSheet().name, chosen);
  }
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
