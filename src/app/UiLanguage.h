// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the program's windows and messages, chosen from the user's locale.
#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <functional>

// "de", "fr" or "es" from LANGUAGE, LC_ALL, LC_MESSAGES, LANG (the first one set and not
// empty, as the C library reads them); "" (English) for any other language.
QString uiLanguage(const std::function<QByteArray(const char*)>& env = [](const char* n) { return qgetenv(n); });

// The program's translation and Qt's own (its standard buttons) for one language, installed
// for as long as it lives; for English it installs nothing. Build it before any window.
class UiTranslation {
 public:
  explicit UiTranslation(const QString& language);
  ~UiTranslation();
  UiTranslation(const UiTranslation&) = delete;
  UiTranslation& operator=(const UiTranslation&) = delete;
  bool loaded() const { return loaded_; }

 private:
  QTranslator program_, qt_;
  bool loaded_ = false, qtLoaded_ = false;
};
