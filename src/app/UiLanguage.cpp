// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
// Languages with a translation file; any other language code yields English.
const QStringList kShipped{"de", "fr", "es"};

// "de_AT.UTF-8@euro" -> "de".
QString languageOf(const QString& locale) {
  QString code = locale.section('.', 0, 0).section('@', 0, 0).section('_', 0, 0);
  // Lower-cased so that "DE" and "de" match the shipped list alike.
  return code.toLower();
}
}  // namespace

QString uiLanguage(const std::function<QByteArray(const char*)>& env) {
  // Only the first variable that is set and not blank decides; an all-space value trims to empty
  // and is skipped.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = QString::fromLocal8Bit(env(name)).trimmed();
    if (value.isEmpty()) continue;
    // LANGUAGE is a list of preferences ("fr:de:en"): the first one shipped wins.
    for (const QString& entry : value.split(':', Qt::SkipEmptyParts)) {
      const QString code = languageOf(entry);
      if (kShipped.contains(code)) return code;
      // An English, C or POSIX entry ends the search with English, so LANGUAGE="en:de" gives ""
      // although German is shipped.
      if (code == "en" || code == "c" || code == "posix") return {};
    }
    // Entries that are all unshipped, such as "it:pt", give English; the later variables are not
    // consulted.
    return {};
  }
  return {};
}

UiTranslation::UiTranslation(const QString& language) {
  if (language.isEmpty()) return;
  // Each translator is installed only when its file loaded, and the destructor removes just those,
  // as the two flags record.
  loaded_ = program_.load(":/i18n/zentrova_" + language + ".qm");
  if (loaded_) QCoreApplication::installTranslator(&program_);
  // Qt's file loads independently, so a missing one leaves Qt's standard buttons untranslated
  // while the program's own text is translated.
  qtLoaded_ = qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
}

UiTranslation::~UiTranslation() {
  if (loaded_) QCoreApplication::removeTranslator(&program_);
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
}
